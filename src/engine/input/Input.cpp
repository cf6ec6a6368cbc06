/*
 * Answers questions about the frame's input from the world's one InputState, and changes nothing
 * in it. That state is brought up to date by InputState::BeginFrame, so answers asked before it
 * are still those of the last frame. Axes are worked out from the keys on each call, and the back
 * button also depends on whether the developer windows hold the keyboard.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/InputState.h"

namespace {

constexpr float dragThresholdInDesignPixels = 12;

InputState& TheInput() { return WorldState<InputState>(); }

float Held(Key key) { return Input::KeyHeld(key) ? 1 : 0; }

}  // namespace

std::span<const Touch> Input::Touches() { return TheInput().touches.Touches(); }

int Input::TouchCount() { return static_cast<int>(Touches().size()); }

const Touch& Input::GetTouch(int index) {
    // Callers must check TouchCount first, since the number of touches changes from frame to
    // frame.
    if (index < 0 || index >= TouchCount()) throw std::out_of_range(fmt::format("there is no touch {}", index));
    return Touches()[index];
}

Vec2 Input::PointerPosition() { return TheInput().pointer; }

bool Input::PointerHeld(MouseButton button) { return TheInput().buttons.IsHeld(button); }

bool Input::PointerPressed(MouseButton button) { return TheInput().buttons.WasPressed(button); }

bool Input::PointerReleased(MouseButton button) { return TheInput().buttons.WasReleased(button); }

float Input::WheelNotches() { return TheInput().wheelNotches; }

bool Input::KeyHeld(Key key) { return TheInput().keys.IsHeld(key); }

bool Input::KeyPressed(Key key) { return TheInput().keys.WasPressed(key); }

const std::string& Input::TypedText() { return TheInput().typed; }

bool Input::KeyReleased(Key key) { return TheInput().keys.WasReleased(key); }

// Escape in a developer window's field is that field's, not the game's.
bool Input::BackPressed() { return KeyReleased(Key::Escape) && !ImmediateGui::TakesKeyboard(); }

float Input::Axis(std::string_view name) {
    // Keys are either up or down, so an axis is exactly -1, 0 or 1, and opposite arrows held
    // together cancel out to 0.
    if (name == "Horizontal") return Held(Key::Right) - Held(Key::Left);
    if (name == "Vertical") return Held(Key::Up) - Held(Key::Down);
    if (name == "Fire1") return Held(Key::LeftControl);
    if (name == "Fire2") return Held(Key::LeftAlt);
    // A misspelt name fails loudly instead of reading as an axis at rest.
    throw std::invalid_argument(fmt::format("there is no input axis \"{}\"", name));
}

Vec3 Input::Acceleration() { return {0, 0, -1}; }

// Follows the screen's height alone: 12 pixels at 720, 18 at 1080.
float Input::DragThreshold() { return dragThresholdInDesignPixels * Screen::Size().y / Screen::designHeight; }

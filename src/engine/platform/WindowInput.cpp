/*
 * Translates SDL events into calls on RawInput, one at a time and with no state of its own. Mouse
 * and finger positions both reach it as pixels counted from the bottom left, though SDL gives the
 * first in points and the second as fractions of the window. Keys and buttons go on as pressed or
 * released, so keeping track of what is held is left to RawInput.
 */
#include "engine/platform/WindowInput.h"

#include <SDL.h>

#include "engine/input/RawInput.h"
#include "engine/platform/Window.h"

namespace {

// By their place on the keyboard, so that the digits work in every layout.
constexpr std::pair<SDL_Scancode, Key> keys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},
    {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_F2, Key::F2},
    {SDL_SCANCODE_F3, Key::F3},
    {SDL_SCANCODE_F4, Key::F4},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_L, Key::L},
};

void ForwardKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : keys) {
        // SDL repeats the key-down event while a key is held, and those repeats are dropped. A key
        // that is not in the table is ignored.
        if (scancode == event.keysym.scancode && event.repeat == 0) RawInput::SetKey(key, event.state == SDL_PRESSED);
    }
}

void ForwardButton(const SDL_MouseButtonEvent& event, const Window& window) {
    // Moved first, so that the press counts at the place where it happened.
    RawInput::MoveMouse(window.ToPixels({event.x, event.y}));
    if (event.button == SDL_BUTTON_LEFT) RawInput::SetMouseButton(MouseButton::Left, event.state == SDL_PRESSED);
    if (event.button == SDL_BUTTON_RIGHT) RawInput::SetMouseButton(MouseButton::Right, event.state == SDL_PRESSED);
}

void ForwardFinger(const SDL_TouchFingerEvent& event, const Window& window) {
    // A touchpad's fingers are placed on the pad and not on the window, so only a touchscreen's
    // are passed on.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Fractions count from the top left: (0.25, 0.25) in 1600 by 1200 pixels becomes (400, 900).
    const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(window.PixelSize());
    RawInput::SetFinger(static_cast<int>(event.fingerId), position, event.type != SDL_FINGERUP);
}

}  // namespace

void ForwardInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return RawInput::MoveMouse(window.ToPixels({event.motion.x, event.motion.y}));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ForwardButton(event.button, window);
        case SDL_MOUSEWHEEL: return RawInput::TurnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ForwardKey(event.key);
        case SDL_TEXTINPUT: return RawInput::TypeText(event.text.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ForwardFinger(event.tfinger, window);
        case SDL_WINDOWEVENT:
            // What is let go while another window has the focus may not be reported here, and
            // would otherwise seem to stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) RawInput::ReleaseAll();
            return;
        default: return;
    }
}

#include "engine/Engine.h"
#include "engine/input/ColliderTaps.h"
#include "engine/input/InputState.h"
#include "engine/input/Recognizer.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/world/World.h"

namespace {

/// Widgets get the first pick of the frame's input, and the world what they leave.
void ShareOutInput() {
    InputState& input = WorldState<InputState>();
    input.BeginFrame(Time::UnscaledDelta());

    PointerRouter& widgets = WorldState<PointerRouter>();
    widgets.Route(input.touches.Touches());
    const bool wheelIsFree = input.wheelNotches != 0 && !input.buttons.IsHeld(MouseButton::Left);
    if (wheelIsFree && !widgets.RouteWheel(input.pointer, input.wheelNotches)) input.PinchWithWheel();

    Recognizer::StepAll();
    WorldState<ColliderTaps>().Step();
}

}  // namespace

FRAME_STEP(Input, ShareOutInput);

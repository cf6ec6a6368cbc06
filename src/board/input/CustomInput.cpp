/*
 * Wraps the engine's touch and acceleration input with state that WorldState keeps between calls.
 * GetTouch refreshes a slot from the engine and adds where, when and by which finger the touch
 * began. LastAcceleration turns the raw reading to the screen, subtracts the stored base and
 * applies the dead zone. It and CalibrateAccelerometer read the stored orientation, so
 * UpdateScreenOrientation has to run before them.
 */
#include "board/input/CustomInput.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace CustomInput {
namespace {

struct State {
    std::array<TouchInfo, 5> touchesBuffer;
    Orientation screenOrient = Orientation::LandscapeLeft;
    Vec3 accelDeadzone{0};
    Vec3 baseAccel{0};
};

Vec3 TurnedForScreen(Vec3 accel, Orientation orientation) {
    switch (orientation) {
        case Orientation::PortraitUpsideDown: return {-accel.x, -accel.y, accel.z};
        case Orientation::LandscapeRight: return {accel.y, accel.x, accel.z};
        case Orientation::LandscapeLeft: return {-accel.y, accel.x, accel.z};
        case Orientation::Portrait: break;
    }
    return accel;
}

}  // namespace

void TouchInfo::PrintDebug() const {
    Log::Info("TouchInfo in frame: {} fingerId = {} deltaPos = ({}, {}) pos = ({}, {}) phase = {} beginTime = {}",
              Time::Frame(), fingerId, deltaPosition.x, deltaPosition.y, position.x, position.y,
              static_cast<int>(phase), beginTime);
}

int TouchCount() {
    // Only slot 0 is marked; the others keep their old begin values until a touch begins there.
    if (Input::TouchCount() == 0) WorldState<State>().touchesBuffer[0].beginFingerId = -1;
    return Input::TouchCount();
}

const TouchInfo& GetTouch(int id) {
    TouchInfo& info = WorldState<State>().touchesBuffer.at(id);
    // Assigns only the Touch part, so the begin fields survive from frame to frame. They are set
    // only by a call made while the phase is Began.
    static_cast<Touch&>(info) = Input::GetTouch(id);
    if (info.phase == TouchPhase::Began) {
        info.beginPosition = info.position;
        info.beginFingerId = info.fingerId;
        info.beginTime = Time::Now();
    }
    return info;
}

void UpdateScreenOrientation() {
    const bool isLandscape = Screen::Width() >= Screen::Height();
    WorldState<State>().screenOrient = isLandscape ? Orientation::LandscapeLeft : Orientation::Portrait;
    Log::Info("screenOrient = {}", isLandscape ? "LandscapeLeft" : "Portrait");
}

void CalibrateAccelerometer() {
    State& state = WorldState<State>();
    state.baseAccel = Input::Acceleration();
    if (state.screenOrient == Orientation::LandscapeLeft || state.screenOrient == Orientation::LandscapeRight) {
        Log::Info("Screen running in landscape...");
        std::swap(state.baseAccel.x, state.baseAccel.y);
    }
}

void SetAccelDeadzone(Vec3 deadzone) { WorldState<State>().accelDeadzone = deadzone; }

Vec3 LastAcceleration() {
    const State& state = WorldState<State>();
    const Vec3 inputAccel = TurnedForScreen(Input::Acceleration(), state.screenOrient) - state.baseAccel;
    // With a dead zone of 0.1, 0.05 becomes 0 and 0.3 becomes 0.2, so the result grows from zero
    // at the edge without a jump.
    return inputAccel - glm::clamp(inputAccel, -state.accelDeadzone, state.accelDeadzone);
}

}  // namespace CustomInput

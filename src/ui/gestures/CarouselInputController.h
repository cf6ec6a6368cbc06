#pragma once

#include "engine/input/Touch.h"
#include "engine/world/Component.h"

/// Reports how far the finger has moved sideways in each frame, and when it lifts.
class CarouselInputController : public Component {
public:
    using FloatEvent = Event<float>;

    static void Describe(TypeBuilder<CarouselInputController>& type);

    /// In screen pixels.
    FloatEvent horizontalDrag;
    Event<> release;

private:
    void OnFrame() override;
    void Follow(const Touch& touch);

    float touchPosX = 0;
    float prevTouchPosX = 0;
    bool tracking = false;
};

#pragma once

#include "engine/world/Component.h"

/// A component that is advanced in the frame's animation phase while it is enabled.
class Animated : public Component {
public:
    void OnEnable() override;
    /// `seconds` is game time.
    virtual void Animate(float seconds) = 0;

    static void AnimateAll();

private:
    bool isListed = false;
};

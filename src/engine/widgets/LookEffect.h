#pragma once

#include "engine/base/Color.h"

/// For a component that changes how its widget and all below it are drawn, but not where they are: the effect costs
/// nothing until a frame is drawn, moves nothing from under a finger, and never fights a tween.
class LookEffect {
public:
    struct Look {
        float scale = 1;
        Color tint;
        float greyness = 0;
    };

    virtual Look CurrentLook() const = 0;

protected:
    ~LookEffect() = default;
};

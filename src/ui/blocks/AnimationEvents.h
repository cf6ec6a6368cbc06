#pragma once

#include "ui/blocks/Events.h"

/// Plays an animation block when a block's message says "target=<controller>, block=<animation block>".
class AnimationEvents : public Events {
public:
    static void Describe(TypeBuilder<AnimationEvents>& type);

    void Event_PlayAnimation(const std::string& parameters);
};

#pragma once

#include "engine/world/Component.h"

/// Hears that the title's animation has ended.
class AnimationEventListener : public Component {
public:
    static void Describe(TypeBuilder<AnimationEventListener>& type);

    void AnimationEnded();
};

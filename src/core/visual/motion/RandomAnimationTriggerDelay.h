#pragma once

#include "engine/animation/Animator.h"

/// Sets a trigger of the animator beside it at random intervals.
class RandomAnimationTriggerDelay : public Component {
public:
    static void Describe(TypeBuilder<RandomAnimationTriggerDelay>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    std::string triggerName;
    float startDelay = 0;
    float minRandomDelay = 0;
    float maxRandomDelay = 0;
    bool loop = true;
    Ref<Animator> animator;
    float elapsedTime = 0;
    float randomDelay = 0;
};

/*
 * Counts up the frame time and sets the trigger when a randomly drawn wait has passed. It then
 * draws a new wait, or disables itself when it does not loop.
 */
#include "core/visual/motion/RandomAnimationTriggerDelay.h"

#include "engine/Engine.h"

REGISTER_TYPE(RandomAnimationTriggerDelay, Component);

void RandomAnimationTriggerDelay::Describe(TypeBuilder<RandomAnimationTriggerDelay>& type) {
    type.Field("triggerName", &RandomAnimationTriggerDelay::triggerName)
        .Field("startDelay", &RandomAnimationTriggerDelay::startDelay)
        .Field("minRandomDelay", &RandomAnimationTriggerDelay::minRandomDelay)
        .Field("maxRandomDelay", &RandomAnimationTriggerDelay::maxRandomDelay)
        .Field("loop", &RandomAnimationTriggerDelay::loop);
}

void RandomAnimationTriggerDelay::OnStart() {
    animator = GetComponent<Animator>();
    // The start delay counts for the first wait only: with a delay of 2 and a range of 1 to 3, the
    // first trigger comes after 3 to 5 seconds, and later ones 1 to 3 apart.
    randomDelay = Random::Range(minRandomDelay, maxRandomDelay) + startDelay;
}

void RandomAnimationTriggerDelay::OnFrame() {
    elapsedTime += Time::Delta();
    if (elapsedTime < randomDelay) return;
    animator->SetTrigger(triggerName);
    if (!loop) return SetEnabled(false);
    elapsedTime = 0;
    randomDelay = Random::Range(minRandomDelay, maxRandomDelay);
}

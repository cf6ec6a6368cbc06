#pragma once

#include "engine/render/Sprite.h"
#include "engine/world/Component.h"

/// Throws crystals one after another along a curve, and goes when the last has landed.
class RewardTweener : public Component {
public:
    static void Describe(TypeBuilder<RewardTweener>& type);

    /// The points are in its own space. Each icon flies for `time` seconds, `delay` after the one before.
    void TriggerTweening(Vec3 from, Vec3 to, int count, float time, float delay);
    void OnMoveScaleComplete();

private:
    Routine ThrowRewards(Vec3 from, Vec3 to, float time, float delay);

    AssetRef<Sprite> hardCurrencySprite;
    float iconSize = 64;
    int completedCounter = 0;
    int number = 0;
};

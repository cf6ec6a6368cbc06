#pragma once

#include "engine/world/Component.h"

class Animator;

/// The look of a sunflower: its stages, its hits, and the spin that outlives the tile for a moment.
class SunflowerTileRenderer : public Component {
public:
    static void Describe(TypeBuilder<SunflowerTileRenderer>& type);

    void GrowSunflower(int state);
    void HitSunflower();
    /// Leaves the tile, spins, bursts and goes after `destroyTime`.
    void SpinSunflower();
    void DestroyEffect();

    float destroyTime = 1;
    Ref<Animator> sunflowerAnimator;
    Ref<SceneObject> destroyEffect;
    Ref<SceneObject> hitEffect;
    Ref<SceneObject> spinEffect;

private:
    Routine EndSpin();
};

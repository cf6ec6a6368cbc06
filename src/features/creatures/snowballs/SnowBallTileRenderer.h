#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "engine/world/Component.h"

class Animator;
class ParticleSystem;
class Sprite;
class SpriteRenderer;

/// The look of a snowball: its cracks, the dust of a landing, and the snow that flies off to the moves when it breaks.
class SnowBallTileRenderer : public Component {
public:
    static void Describe(TypeBuilder<SnowBallTileRenderer>& type);

    /// The snow effects of all snowballs of the running level that are still flying; a new level starts from none.
    static int PendingEffects();

    /// Flies the snow to `destination`, then shows the moves it gives and calls back.
    void DoDestroyEffect(Vec3 destination, std::function<void()> onDone);
    void DoExtraMovesEffect();
    void PlayFallingEffect(bool isFalling);
    /// The crack of that many hits.
    void ShowHits(int hits);

    float movementDuration = 0.5f;
    Vec3 destroyEffectOffset{0, 0.5f, 0};
    Ref<SceneObject> destroyEffectPrefab;
    Ref<ParticleSystem> fallHitParticles;
    Ref<SceneObject> extraMovesEffectPrefab;
    /// By the hits taken, from none.
    std::vector<AssetRef<Sprite>> hitSprites;

    Ref<SceneObject> destroyEffect;

private:
    static void SetPendingEffects(int value);
    static bool IsPortrait();

    Ref<Animator> destroyEffectAnimator;
};

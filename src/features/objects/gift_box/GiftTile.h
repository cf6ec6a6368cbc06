#pragma once

#include "board/tiles/NormalTile.h"

class Animator;

/// A wrapped present that covers a tile, opens, and leaves a special tile in its place; its model's animations
/// drive it.
class GiftTile : public NormalTile {
public:
    static void Describe(TypeBuilder<GiftTile>& type);

    /// As it first shows, when its spawn animation starts.
    static inline Event<GiftTile&> OnGlobalGiftTileStartCreateAnim;
    static inline Event<GiftTile&> OnGiftTileCreated;
    static inline Event<GiftTile&> OnGiftTileDestroyed;

    /// Plays the opening.
    void DestroyGift();
    void OnOpenAnimFinished();
    void LaunchGiftParticleEffect();
    /// The reward: a line destroyer or a bomb of `nextColor`, and for anything else a colour bomb.
    void SpawnRewardTile();
    void DestroyPreviousTile();
    void RaiseOnGlobalGiftTileStartCreateAnim() { OnGlobalGiftTileStartCreateAnim.Raise(*this); }
    void RaiseOnGiftTileCreated() { OnGiftTileCreated.Raise(*this); }
    void RaiseOnGiftTileDestroyed() { OnGiftTileDestroyed.Raise(*this); }

    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }

    Ref<SceneObject> giftDestroyEffect;
    Ref<Animator> modelAnimator;
    TileType nextType;
    TileColorType nextColor = TileColorType::None;
    /// The tile that it covers, removed as it lands.
    Ref<SceneObject> replacedTile;

protected:
    void OnStart() override;
    void OnDestroy() override;
};

/// Hands the gift model's animation events to its gift.
class GiftEffectAnimationController : public Component {
public:
    static void Describe(TypeBuilder<GiftEffectAnimationController>& type);

    void OnSpawnAnimFinished();
    void DestroyPreviousTile();
    void DestroyGift();
    void LaunchGiftParticleEffect();
    void SpawnRewardTile();

protected:
    void OnWake() override;

private:
    Ref<GiftTile> giftTile;
};

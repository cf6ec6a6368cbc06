#pragma once

#include "board/tiles/BrimoraNormalTile.h"
#include "engine/tween/Tween.h"

class ParticleSystem;

/// Slides a tile that many cells down and out of the board, behind its exit's mask.
Tween SlideOutOfBoard(NormalTile& tile, float cells, float seconds);

/// A collectable that falls with the other tiles, and is collected by leading it out through an exit.
class DropTile : public BrimoraNormalTile {
public:
    static void Describe(TypeBuilder<DropTile>& type);

    static inline Event<DropTile&> OnDropTileInit;
    /// As it starts to slide out, or when it has been eaten.
    static inline Event<DropTile&> OnDropTileDropped;

    void InitComponent() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColor()}; }
    /// Candies, lives and pine cones are drops to everything that asks how a tile behaves.
    TileSpawnType InteractionKind() const override { return TileSpawnType::DropTile; }
    void TileDestroy(bool /*useEffect*/) override { NormalTile::TileDestroy(false); }
    void RaiseEventSwitchSuccess(NormalTile& neighborTile) override;
    int ExitKinds() const override;
    /// A tile that is dropping already is left alone.
    void OnExitReached(Component& exit) override;

    /// Leaves the board once it has come to rest.
    virtual Routine Drop(bool executeTween);
    Routine StartCakeBeingEaten();

    bool IsDropping() const { return isDropping; }
    bool WasDropped() const { return wasDropped; }
    bool WasEaten() const { return wasEaten; }

    /// Such a tile never drops.
    bool isControlledByAI = false;

protected:
    void OnStart() override;
    virtual void HandleOnDropTileDropped() {}

private:
    void Collect();

    float tileDropAnimDelay = 0.2f;
    Ref<ParticleSystem> cakeParticles;
    AssetRef<Material> modelMaterial;

    bool isDropping = false;
    bool wasDropped = false;
    bool wasEaten = false;
};

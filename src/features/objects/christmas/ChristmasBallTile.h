#pragma once

#include "board/tiles/NormalTile.h"
#include "engine/base/Color.h"

class ParticleSystem;
class WinDestroyChristmasBalls;

/// A glass ball that plays like a gem of its colour, sparkles now and then, and shatters into glass when destroyed.
class ChristmasBallTile : public NormalTile {
public:
    static void Describe(TypeBuilder<ChristmasBallTile>& type);

    static inline Event<ChristmasBallTile&> OnGlobalChristmasBallTileCreated;
    /// As it shatters; a ball that leaves without its burst does not raise it.
    static inline Event<ChristmasBallTile&> OnGlobalChristmasBallTileDestroyed;

    void InitComponent() override;
    void TileDestroy(bool useEffect) override;
    void InitAfterAttachedToBoard() override;
    /// A blast takes it as it takes a gem, but not twice.
    bool Freeze() override { return !IsDestroying() && NormalTile::Freeze(); }

private:
    Routine Sparkle();
    void DestroyChristmasBall();
    void RaiseOnGlobalChristmasBallTileCreated() { OnGlobalChristmasBallTileCreated.Raise(*this); }
    void RaiseOnGlobalChristmasBallTileDestroyed() { OnGlobalChristmasBallTileDestroyed.Raise(*this); }

    Ref<ParticleSystem> effectSparkle;
    // The glass takes a colour between these two.
    Color minBreakColor{1, 1, 1, 1};
    Color maxBreakColor{1, 1, 1, 1};
    Color sparkleColor{1, 1, 1, 1};
    Color explodeColor{1, 1, 1, 1};
    float minSparkleDelay = 2;
    float maxSparkleDelay = 4;

    /// The goal's, which all balls share.
    Ref<SceneObject> effectBreakInstance;
    Ref<WinDestroyChristmasBalls> winCondition;
};

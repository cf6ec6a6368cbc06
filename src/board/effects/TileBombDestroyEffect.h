#pragma once

#include "board/effects/TilesTriggerListener.h"
#include "board/tiles/DestroyEffect.h"

/// A bomb's blast: a square trigger volume that spreads, stays for a moment, and finishes.
class TileBombDestroyEffect : public DestroyEffect {
public:
    static void Describe(TypeBuilder<TileBombDestroyEffect>& type);

    TilesTriggerListener& TriggerListener() const { return *destroyTrigger; }
    /// Sets it off around a point of the world.
    void InitBombDestroyEffect(Vec3 destroyTriggerPos, NormalTile::TileSwitchDirection tileSwitchDirection);

private:
    Routine StartTriggerScale(NormalTile::TileSwitchDirection direction);

    Ref<TilesTriggerListener> destroyTrigger;
    /// The spreading itself takes as long.
    float delayAfterExplosionSpread = 0.2f;
    /// How many cells it reaches to each side.
    int numNeighborLayersToExplode = 1;
};

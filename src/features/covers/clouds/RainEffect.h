#pragma once

#include <bitset>

#include "board/grid/Match3BoardPiece.h"
#include "board/tiles/DestroyEffect.h"

class CloudTile;
class ParticleSystem;
class TilesTriggerListener;

/// A shower that grows down from a cloud to the bottom of the board, and hits the tiles and cells that it passes.
class RainEffect : public DestroyEffect {
public:
    static void Describe(TypeBuilder<RainEffect>& type);

    void Launch(float rainLength) { StartRoutine(Rain(rainLength)); }

    Ref<CloudTile> owner;

private:
    void OnWake() override;
    Routine Rain(float length);
    /// A growth moves the column's lower end down, and a shrinking its upper end.
    void ResizeColumn(float growth);

    void OnTileHitByRain(NormalTile& tile);
    void OnBoardPieceHitByRain(Match3BoardPiece& cell);
    bool IsBoardPositionMarkedAsUndestroyable(BoardCoord position) const { return hitLockedTilesMask[position.row]; }
    void MarkBoardPositionAsUndestroyable(BoardCoord position) { hitLockedTilesMask.set(position.row); }

    Ref<ParticleSystem> particlesRainingEffect;
    Ref<TilesTriggerListener> triggerListener;
    Ref<SceneObject> rainTransform;
    float rainSpeed = 6;
    /// The rows in which it has freed a locked tile, and spares the rest.
    std::bitset<32> hitLockedTilesMask;
};

#pragma once

#include "features/kit/BlockerTile.h"

class Animator;

/// A frozen bramble that one hit or one match beside it destroys, and that spreads when left alone.
class FreezerTile : public BlockerTile {
public:
    /// With the one that has just grown.
    static inline Event<FreezerTile&> OnFreezerTileCreated;
    static inline Event<FreezerTile&> OnFreezerTileDestroyed;

    static void Describe(TypeBuilder<FreezerTile>& type);
    /// Such a tile is grown over only when there is no other.
    static bool IsSpecialTile(const Ref<NormalTile>& target);

    /// Sorts the neighbours that it could grow onto into the two lists below.
    void RefreshValidIndexList();
    bool CanReplicateOverBoardPiece(const Match3BoardPiece& targetBoardPiece) const;
    /// Grows onto a cell of the first list, or else of the second; one of them must have a cell.
    void Replicate();

    void InitComponent() override;
    void ShowStartAnim() override;
    void TileDestroy(bool useEffect) override;

    CellList validReplicationList;
    CellList validReplicationListSpecial;

protected:
    void OnDestroy() override;

private:
    void SpawnMovingVine(const FreezerTile& newFreezerTile);

    /// Templates of the cells that it never grows onto, each standing for its exact class.
    CellList customInvalidReplicationBoardPieces;
    Ref<Animator> animator;
    /// Its parent is turned towards the new freezer.
    Ref<Animator> tileVineAnimator;
    float delayDestruction = 0.47f;
};

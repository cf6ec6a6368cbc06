#pragma once

#include "board/grid/Match3BoardPiece.h"

class MistTile;

/// A cell that mist can cover; while it is covered its tile cannot be swapped.
class MistBoardPiece : public Match3BoardPiece {
public:
    static void Describe(TypeBuilder<MistBoardPiece>& type);

    /// Clears the cell and tells its source, unless it has no mist or no source.
    void RemoveMist();
    /// Stores the state and fades the cell's patch in or out.
    void SetMistState(bool setMist);
    bool HasMist() const { return hasMist; }
    /// The free mist cells beside this one, within the source's square around `mistSource`.
    std::vector<Ref<MistBoardPiece>> GetValidMistReplicationNeighbors(BoardCoord mistSource) const;

    void InitComponent(Match3BoardRenderer& renderer) override;
    bool BlocksSwap() const override { return hasMist; }
    bool PinsTile() const override { return hasMist || Match3BoardPiece::PinsTile(); }
    void RemoveCover() override { RemoveMist(); }

    /// The source whose square holds the cell.
    Ref<MistTile> owner;

protected:
    void OnStart() override;

private:
    void HandleOnStartGame();
    void OnNeighborDestroy(Match3BoardPiece& sender, NormalTile& tile);
    void OnTileDestroyedAction(Match3BoardPiece& sender, NormalTile& destroyedTile);

    bool hasMist = true;
};

#pragma once

#include "board/tiles/NormalTile.h"

class MistBoardPiece;

/// The source of the mist, which nothing destroys: after each move in which none of its mist was cleared it spreads
/// the mist to a few free cells beside it, within a square around itself.
class MistTile : public NormalTile {
public:
    static void Describe(TypeBuilder<MistTile>& type);

    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {TileSpawnType::MistTile, TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    bool PreDestroy() override { return false; }
    void TileDestroy(bool /*useEffect*/) override {}
    /// Lines and blasts leave it out.
    bool Freeze() override { return false; }
    int Radius() const { return radius; }

    /// The covered cells it owns; its own cell stays among them when it is cleared.
    std::vector<Ref<MistBoardPiece>> mistBoardPieces;
    /// Some of its mist was cleared since the last move.
    bool mistDestroyedThisTurn = false;

private:
    void OnNewMove();
    void OnPostStableBoard();
    Routine Spread();

    int numReplications = 2;
    /// Half the side of its square, less the middle.
    int radius = 2;
    /// Spreads that moves have made due.
    int newMoveCounter = 0;
};

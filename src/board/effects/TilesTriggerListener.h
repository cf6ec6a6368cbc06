#pragma once

#include "board/grid/Match3BoardPiece.h"

/// Tells which tiles and cells come into the trigger volume beside it, and which leave.
class TilesTriggerListener : public Component {
public:
    Event<NormalTile&> OnTileEntered;
    Event<NormalTile&> OnTileExit;
    /// Not for a collider that has been reported as a tile.
    Event<Match3BoardPiece&> OnBoardPieceEntered;
    Event<Match3BoardPiece&> OnBoardPieceExit;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

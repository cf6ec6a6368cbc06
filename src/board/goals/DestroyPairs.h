#pragma once

#include "board/grid/Match3BoardPiece.h"

/// How many tiles of one kind a goal needs, and how many it has; `type` is a template of that class and colour.
struct DestroyTilesPair {
    Ref<NormalTile> type;
    int number = 0;
    int current = 0;
};

/// The same for cells, which count if they are of the template's class.
struct DestroyBoardPiecesPair {
    Ref<Match3BoardPiece> type;
    int number = 0;
    int current = 0;
};

#pragma once

#include <algorithm>

#include "board/grid/Match3BoardPiece.h"

/// How many of one kind a goal needs, and how many it has; `type` is a template that stands for the kind.
template <class Kind>
struct DestroyPair {
    bool IsDone() const { return current >= number; }
    /// `current` goes on past `number`; this does not.
    int Counted() const { return std::min(current, number); }

    Ref<Kind> type;
    int number = 0;
    int current = 0;
};

using DestroyTilesPair = DestroyPair<NormalTile>;
using DestroyBoardPiecesPair = DestroyPair<Match3BoardPiece>;

/// A goal's pairs added up.
struct PairTotals {
    template <class Kind>
    explicit PairTotals(const std::vector<DestroyPair<Kind>>& pairs) {
        for (const DestroyPair<Kind>& pair : pairs) {
            counted += pair.Counted();
            needed += pair.number;
        }
    }

    int Left() const { return needed - counted; }
    int Percent() const { return needed == 0 ? 0 : counted * 100 / needed; }

    int counted = 0;
    int needed = 0;
};

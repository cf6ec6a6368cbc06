#pragma once

#include <functional>

#include "board/turn/MatchesFinder.h"

/// Breaks the runs on a board that the player has not touched, by giving tiles other colours.
class MatchesUndoer {
public:
    MatchesUndoer() = default;
    explicit MatchesUndoer(Ref<BoardData> board) : matchesFinder(std::move(board)) {}

    /// True if a tile was replaced; a run survives where its cells allow no other colour.
    bool FindMatchesAndUndo(bool isBoardSetup);

    /// Told of each replacement, if set.
    std::function<void(NormalTile&)> OnNewTileSpawned;

private:
    bool Recolor(const Match3BoardPiece& cell) const;

    MatchesFinder matchesFinder;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid/BoardCoord.h"
#include "board/spawning/RuleEntry.h"

/// One number of a level's grids, read as the digits KLTTCC: cell kind, layers, tile code, colour code.
struct LayoutValue {
    static constexpr int LAYERED_VALUE = 10000;
    static constexpr int BOARD_PIECE_VALUE = 100000;

    int number = 0;

    /// The alternatives of a choice "(a|b|c)", or the text itself if it is a plain value.
    static std::vector<std::string> GetRandomValues(std::string_view value);
    static bool IsChoice(std::string_view value) { return value.find('(') != std::string_view::npos; }
    /// Draws one alternative; a plain value costs no random number.
    static LayoutValue GetRandomTileValue(std::string_view value);
    /// The spawn entries of all alternatives that make a tile. One that is no number is logged and makes a plain tile.
    static std::vector<RuleEntry> GetRuleEntries(std::string_view value);

    int PieceKind() const { return number / BOARD_PIECE_VALUE; }
    /// The digit that the cell kind gives a meaning: its layers, or its direction.
    int Layers() const { return number % BOARD_PIECE_VALUE / LAYERED_VALUE; }
    int TileCode() const { return number % LAYERED_VALUE / 100; }
    int ColorCode() const { return number % 100; }

    bool IsHole() const { return number % LAYERED_VALUE == 0 || IsClosedHole(); }
    /// A hole that no tile falls through.
    bool IsClosedHole() const { return number % LAYERED_VALUE == 8; }

    /// Throws `LevelFormatError` for a code that is set aside for a feature which the game lacks.
    TileSpawnType GetTileSpawnType() const;
    /// Nothing for the code that means "no tile".
    std::optional<RuleEntry> GetRuleEntry() const;
};

/// A cell of the layout that is no hole, with its choice drawn.
struct LayoutCell {
    BoardCoord position;
    LayoutValue value;
    /// What stands before the '+' in the cell's text.
    std::string special;
};

#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>

#include "engine/base/NamedEnum.h"

/// The address of a cell: row 0 is the top row, column 0 the left one.
struct BoardCoord {
    int row = 0;
    int col = 0;

    /// Stands for "no position".
    static const BoardCoord MinusOnes;

    /// Recovers the coordinate from a cell's name, "[row,col] Template"; `MinusOnes` if it is no such name.
    static BoardCoord ParseCoordFromString(std::string_view name);

    constexpr BoardCoord operator+(BoardCoord other) const { return {row + other.row, col + other.col}; }
    constexpr BoardCoord operator-(BoardCoord other) const { return {row - other.row, col - other.col}; }
    constexpr auto operator<=>(const BoardCoord&) const = default;

    constexpr bool IsValid(int numColumns, int numRows) const {
        return row >= 0 && row < numRows && col >= 0 && col < numColumns;
    }
    constexpr bool IsOnTheBoard(int numColumns, int numRows) const { return IsValid(numColumns, numRows); }

    void OffsetBy(BoardCoord offset) { *this = *this + offset; }
    void OffsetByAndClamp(BoardCoord offset, int clampToMaxRow, int clampToMaxColumn);

    /// "[row,col]", as it stands in the names of cells and tiles.
    std::string Label() const;
    std::string ToString() const;
};

inline constexpr BoardCoord BoardCoord::MinusOnes{-1, -1};

/// The eight neighbours of a cell, clockwise from the top.
enum class LinkType { Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft, Count };

/// The directions in which a tile can be swapped.
NAMED_ENUM(TileMoveDirection, Left, Top, Right, Bottom, Count);

inline constexpr int numLinkTypes = static_cast<int>(LinkType::Count);

inline constexpr std::array allLinkTypes{LinkType::Top,    LinkType::TopRight,   LinkType::Right, LinkType::BottomRight,
                                         LinkType::Bottom, LinkType::BottomLeft, LinkType::Left,  LinkType::TopLeft};

/// The four neighbours that share an edge with a cell, in the order in which every rule visits them.
inline constexpr std::array sideLinkTypes{LinkType::Top, LinkType::Right, LinkType::Bottom, LinkType::Left};

constexpr BoardCoord OffsetOf(LinkType direction) {
    constexpr std::array<BoardCoord, numLinkTypes> linkOffsets{
        {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
    return linkOffsets.at(static_cast<size_t>(direction));
}

constexpr BoardCoord OffsetOf(TileMoveDirection direction) {
    constexpr std::array<BoardCoord, 4> tilesMoveDirections{{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};
    return tilesMoveDirections.at(static_cast<size_t>(direction));
}

/// Turns a direction clockwise by right angles; a negative number turns it the other way.
constexpr LinkType Turned(LinkType direction, int quarterTurns) {
    const int steps = (static_cast<int>(direction) + 2 * quarterTurns) % numLinkTypes;
    return static_cast<LinkType>((steps + numLinkTypes) % numLinkTypes);
}

constexpr LinkType Opposite(LinkType direction) { return Turned(direction, 2); }

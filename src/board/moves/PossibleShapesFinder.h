#pragma once

#include <array>

#include "board/grid/BoardCoord.h"

/// The sixteen ways in which one swap completes a line of three.
namespace PossibleShapesFinder {

/// Offsets from the anchor, whose tile is swapped into `different` and lines up with the other two.
struct Shape {
    BoardCoord topLeftMost;
    BoardCoord bottomRightMost;
    BoardCoord different;
};

constexpr std::array<Shape, 16> CalculateNeighborOffsets() {
    std::array<Shape, 16> shapes{};
    auto next = shapes.begin();
    for (const LinkType direction : sideLinkTypes) {
        const BoardCoord ahead = OffsetOf(direction);
        const BoardCoord left = OffsetOf(Turned(direction, -1));
        *next++ = {ahead + left + left, ahead + left, ahead};
        *next++ = {ahead + left, ahead - left, ahead};
        *next++ = {ahead - left, ahead - left - left, ahead};
        *next++ = {ahead + ahead + ahead, ahead + ahead, ahead};
    }
    return shapes;
}

/// For a swap up, right, down and left: the line's end, its middle, its other end, and the line straight ahead.
inline constexpr std::array shapeOffsets = CalculateNeighborOffsets();

}  // namespace PossibleShapesFinder

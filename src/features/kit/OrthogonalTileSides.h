#pragma once

/// The four sides a jet can take, then the two axes still to be resolved into a side, and no direction yet.
enum class OrthogonalTileSides { Top, Right, Bottom, Left, Count, Horizontal, Vertical, None };

constexpr bool IsSide(OrthogonalTileSides side) { return side < OrthogonalTileSides::Count; }
constexpr int SideIndex(OrthogonalTileSides side) { return static_cast<int>(side); }

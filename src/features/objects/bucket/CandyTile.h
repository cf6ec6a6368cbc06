#pragma once

#include <array>

#include "features/kit/DropTile.h"

/// A sweet that falls like any drop tile, and slides into a bucket that it comes to rest above.
class CandyTile : public DropTile {
public:
    static constexpr std::array<TileColorType, 4> candyColors{TileColorType::Red, TileColorType::Green,
                                                              TileColorType::Blue, TileColorType::Yellow};

    /// A bucket has taken it, so no other may.
    bool bucketDrop = false;
};

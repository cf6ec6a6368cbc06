#pragma once

#include "board/tiles/NormalTile.h"

/// Keeps the tiles of some colours where they are through every reshuffle.
class BoardShuffleColourIgnoreController : public Component {
public:
    void AddColour(TileColorType colour) { ignoredColours.push_back(colour); }
    /// Marks the tiles that are on the board already.
    void CheckTiles();

private:
    void OnWake() override;
    void ProcessTile(NormalTile& tile);

    std::vector<TileColorType> ignoredColours;
};

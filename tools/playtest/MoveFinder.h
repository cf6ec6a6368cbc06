#pragma once

#include <vector>

#include "playtest/LevelSight.h"

struct RatedSwap {
    Swap swap;
    /// Higher for combinations, big shapes and what the goals ask for; 0 if it seems to match nothing.
    int rating = 0;
};

/// Every swap that the board would let begin, rated by what can be seen, with no look at the tiles to come.
std::vector<RatedSwap> FindSwaps(const Match3BoardGameLogic& logic);

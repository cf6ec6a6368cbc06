#pragma once

#include "economy/rewards/Rewards.h"

/// The beauty that a star needs on top of the star before it.
struct StarData {
    static void Describe(TypeBuilder<StarData>& type);

    int room = 0;
    int star = 0;
    int beautyToUnlock = 0;
};

/// The stars of the whole castle that open a room.
struct RoomUnlockData {
    static void Describe(TypeBuilder<RoomUnlockData>& type);

    int room = 0;
    int starsToUnlock = 0;
};

/// What one star of a room pays; both count from 1.
struct StarUnlockRewards : Rewards {
    static void Describe(TypeBuilder<StarUnlockRewards>& type);

    int room = 0;
    int star = 0;
};

/// For each room, the beauty that each of its stars needs in all.
std::vector<std::vector<int>> LoadStarsData();
std::vector<RoomUnlockData> LoadRoomUnlockData();
std::vector<std::vector<StarUnlockRewards>> LoadStarUnlockRewardsData();

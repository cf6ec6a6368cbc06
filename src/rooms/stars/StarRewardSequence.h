#pragma once

#include <set>

#include "core/singletons/SingletonBehaviour.h"
#include "economy/tables/StarTables.h"

/// What follows when a room earns a star: its payment and popup, the news of a room that it opens, and its story.
/// It lasts for one visit to a room.
class StarRewardSequence : public SingletonBehaviour<StarRewardSequence> {
public:
    /// Pays at most one star, and none while another is being celebrated.
    void CheckForNewRoomToUnlockAndStarMilestonesToShow(int roomIndex);

private:
    void ShowRemainingStarRewardsAndRoomUnlockPopups(int roomIndex);
    void PayStar(const StarUnlockRewards& star);
    void ShowNewRoomPopupSequence(const StarUnlockRewards& star);
    void ShowNewRoomPopup(int roomNumber, const StarUnlockRewards& star);
    void ForceStarEvent(const StarUnlockRewards& star);

    bool isRewarding = false;
    std::set<int> starsWithStoryBegun;
};

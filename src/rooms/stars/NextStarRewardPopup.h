#pragma once

#include "rooms/stars/StarRewardUIGroup.h"

/// The card at a door that tells of its room's next star.
class NextStarRewardPopup : public Component {
public:
    static void Describe(TypeBuilder<NextStarRewardPopup>& type);

    void SetRewards(const StarUnlockRewards& star);

private:
    Ref<StarRewardUIGroup> starRewardUIGroup;
    Ref<Label> starRewardObjectiveText;
};

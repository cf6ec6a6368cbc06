#pragma once

#include "rooms/stars/StarRewardUIGroup.h"
#include "ui/popups/MessagePopup.h"

/// Celebrates a star, and shows what it has paid.
class StarMilestonePopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<StarMilestonePopup>& type);

    void SetRewards(const StarUnlockRewards& star);

private:
    Ref<StarRewardUIGroup> starRewardUIGroup;
    Ref<LocalizationGlyphane> starGoalText;
};

void ShowStarMilestonePopup(const StarUnlockRewards& star, Callback onClose);

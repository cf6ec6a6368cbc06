/*
 * Passes a star's rewards to the reward group and writes its objective beside them.
 */
#include "rooms/stars/NextStarRewardPopup.h"

#include "engine/Engine.h"
#include "localisation/Localization.h"
#include "rooms/stars/StarMission.h"

REGISTER_TYPE(NextStarRewardPopup, Component);

void NextStarRewardPopup::Describe(TypeBuilder<NextStarRewardPopup>& type) {
    type.Field("starRewardUIGroup", &NextStarRewardPopup::starRewardUIGroup);
    type.Field("starRewardObjectiveText", &NextStarRewardPopup::starRewardObjectiveText);
}

void NextStarRewardPopup::SetRewards(const StarUnlockRewards& star) {
    starRewardUIGroup->SetRewards(star);
    // The objective is the localized text of the star's title key, so both parts must come from
    // the same star.
    starRewardObjectiveText->SetText(Localization::GetString(StarMission::TitleKey(star)));
}

/*
 * Creates the popup for a star that was won, fills in its rewards and goal, and then subscribes
 * the caller's callback to its closing.
 */
#include "rooms/stars/StarMilestonePopup.h"

#include "rooms/stars/StarMission.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(StarMilestonePopup, MessagePopup);

void StarMilestonePopup::Describe(TypeBuilder<StarMilestonePopup>& type) {
    type.Field("starRewardUIGroup", &StarMilestonePopup::starRewardUIGroup);
    type.Field("starGoalText", &StarMilestonePopup::starGoalText);
}

void StarMilestonePopup::SetRewards(const StarUnlockRewards& star) {
    starRewardUIGroup->SetRewards(star);
    // The localized title is inserted as an argument into the label's own text.
    starGoalText->FormatText(Localization::GetString(StarMission::TitleKey(star)));
}

void ShowStarMilestonePopup(const StarUnlockRewards& star, Callback onClose) {
    const auto popup = QuillaryPopupManager::Instance()->Create<StarMilestonePopup>(
        {.templateName = "StarMilestonePopup", .pageView = AnalyticModuleBase::Location::StarMilestone});
    // Without a popup there is no closing to wait for, so onClose is never called.
    if (!popup) return;
    popup->SetRewards(star);
    popup->onClose.Subscribe(std::move(onClose));
}

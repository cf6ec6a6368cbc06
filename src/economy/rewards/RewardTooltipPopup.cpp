/*
 * Creates the tooltip directly instead of queueing it, fills its slots and then points it at the
 * position.
 */
#include "economy/rewards/RewardTooltipPopup.h"

#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(RewardTooltipPopup, TooltipPopup);

void RewardTooltipPopup::Describe(TypeBuilder<RewardTooltipPopup>& type) {
    type.Field("rewardUIGroup", &RewardTooltipPopup::rewardUIGroup);
}

void ShowRewardsTooltipPopup(const std::vector<int>& rewards, Vec2 position) {
    const PopupRecipe recipe{"RewardTooltipPopup", AnalyticModuleBase::Location::RewardTooltip};
    // Without a tooltip there is nothing to fill, and the call ends quietly.
    if (const auto tooltip = QuillaryPopupManager::Instance()->Create<RewardTooltipPopup>(recipe)) {
        tooltip->SetRewards(rewards);
        tooltip->PointAt(position);
    }
}

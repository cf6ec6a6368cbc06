/*
 * Creates the chest popup, fills in its rewards and passes on the close callback.
 */
#include "economy/rewards/RewardPopup.h"

#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(RewardPopup, MessagePopup);

void RewardPopup::Describe(TypeBuilder<RewardPopup>& type) { type.Field("rewardUIGroup", &RewardPopup::rewardUIGroup); }

void ShowChestUnlockedPopup(const std::vector<int>& rewards, Callback onClose) {
    const PopupRecipe recipe{"ChestUnlockedPopup", AnalyticModuleBase::Location::ChestUnlocked, false};
    // If no popup is created, nothing is shown and onClose does not run.
    if (const auto popup = QuillaryPopupManager::Instance()->Create<RewardPopup>(recipe)) {
        popup->SetRewards(rewards);
        popup->onClose.Subscribe(std::move(onClose));
    }
}

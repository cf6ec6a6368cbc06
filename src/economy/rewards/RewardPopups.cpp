/*
 * Opens the popups that show rewards: a chest's contents, a tooltip at a position and a received
 * item. The first two are created at once and filled right away, while the received item goes
 * through the popup queue and is filled by a setup function.
 */
#include "economy/rewards/RewardPopups.h"

#include "economy/rooms/ItemSpriteManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(RewardPopup, MessagePopup);
REGISTER_TYPE(RewardTooltipPopup, TooltipPopup);
REGISTER_TYPE(RewardReceivedPopup, MessagePopup);

using Location = AnalyticModuleBase::Location;

void RewardPopup::Describe(TypeBuilder<RewardPopup>& type) { type.Field("rewardUIGroup", &RewardPopup::rewardUIGroup); }

void RewardTooltipPopup::Describe(TypeBuilder<RewardTooltipPopup>& type) {
    type.Field("rewardUIGroup", &RewardTooltipPopup::rewardUIGroup);
}

void RewardReceivedPopup::Describe(TypeBuilder<RewardReceivedPopup>& type) {
    type.Field("rewardImage", &RewardReceivedPopup::rewardImage);
}

void RewardReceivedPopup::SetItem(std::string_view prefabID) {
    // The lambda holds the image and not the popup, because the sprite may arrive after the popup
    // has closed.
    ItemSpriteManager::Instance()->GetSpriteAsync(prefabID, [image = rewardImage](const AssetRef<Sprite>& picture) {
        // Leaves the picture as it is if the image is unset or no sprite was found.
        if (image && picture) image->SetSprite(picture);
    });
}

void ShowChestUnlockedPopup(const std::vector<int>& rewards, Callback onClose) {
    const PopupRecipe recipe{"ChestUnlockedPopup", Location::ChestUnlocked, false};
    if (const auto popup = QuillaryPopupManager::Instance()->Create<RewardPopup>(recipe)) {
        popup->SetRewards(rewards);
        popup->onClose.Subscribe(std::move(onClose));
    }
}

void ShowRewardsTooltipPopup(const std::vector<int>& rewards, Vec2 position) {
    const PopupRecipe recipe{"RewardTooltipPopup", Location::RewardTooltip};
    if (const auto tooltip = QuillaryPopupManager::Instance()->Create<RewardTooltipPopup>(recipe)) {
        tooltip->SetRewards(rewards);
        // Pointing comes after the rewards are set, so the tooltip already has its contents.
        tooltip->PointAt(position);
    }
}

void ShowRewardReceivedPopup(std::string prefabID, Callback onOk) {
    // Captured by value, since the queue may run the setup after this function has returned.
    const auto setUp = [prefabID, onOk](RewardReceivedPopup& popup) {
        popup.SetItem(prefabID);
        popup.onOk.Subscribe(onOk);
    };
    QuillaryPopupManager::Instance()->Enqueue<RewardReceivedPopup>(
        QuillaryPopupManager::PopupAction::Type::RewardReceived, {"RewardReceivedPopup", {}, false}, setUp);
}

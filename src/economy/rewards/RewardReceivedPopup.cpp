/*
 * Queues a popup for one item and asks ItemSpriteManager for its picture, which may arrive later
 * than the popup itself.
 */
#include "economy/rewards/RewardReceivedPopup.h"

#include "economy/rooms/ItemSpriteManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(RewardReceivedPopup, MessagePopup);

void RewardReceivedPopup::Describe(TypeBuilder<RewardReceivedPopup>& type) {
    type.Field("rewardImage", &RewardReceivedPopup::rewardImage);
}

void RewardReceivedPopup::SetItem(std::string_view prefabID) {
    ItemSpriteManager::Instance()->GetSpriteAsync(prefabID, [image = rewardImage](const AssetRef<Sprite>& picture) {
        // The callback keeps its own reference to the image, because the picture may come when the
        // popup is gone; without either, nothing is changed.
        if (image && picture) image->SetSprite(picture);
    });
}

void ShowRewardReceivedPopup(std::string prefabID, Callback onOk) {
    const auto setUp = [prefabID, onOk](RewardReceivedPopup& popup) {
        popup.SetItem(prefabID);
        popup.onOk.Subscribe(onOk);
    };
    QuillaryPopupManager::Instance()->Enqueue<RewardReceivedPopup>(
        QuillaryPopupManager::PopupAction::Type::RewardReceived, {"RewardReceivedPopup", {}, false}, setUp);
}

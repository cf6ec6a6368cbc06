#pragma once

#include "engine/widgets/Image.h"
#include "ui/popups/MessagePopup.h"

/// Shows an item that the player has been given.
class RewardReceivedPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<RewardReceivedPopup>& type);

    /// An item without a picture leaves the template's.
    void SetItem(std::string_view prefabID);

private:
    Ref<Image> rewardImage;
};

/// Queued.
void ShowRewardReceivedPopup(std::string prefabID, Callback onOk = {});

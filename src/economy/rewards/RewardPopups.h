#pragma once

#include "economy/rewards/RewardUIGroup.h"
#include "engine/widgets/Image.h"
#include "ui/popups/TooltipPopup.h"

/// Shows what a chest held.
class RewardPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<RewardPopup>& type);

    void SetRewards(const std::vector<int>& amounts) { rewardUIGroup->SetRewards(amounts); }

private:
    Ref<RewardUIGroup> rewardUIGroup;
};

/// Shows what a chest will hold.
class RewardTooltipPopup : public TooltipPopup {
public:
    static void Describe(TypeBuilder<RewardTooltipPopup>& type);

    void SetRewards(const std::vector<int>& amounts) { rewardUIGroup->SetRewards(amounts); }

private:
    Ref<RewardUIGroup> rewardUIGroup;
};

/// Shows an item that the player has been given.
class RewardReceivedPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<RewardReceivedPopup>& type);

    /// An item without a picture leaves the template's.
    void SetItem(std::string_view prefabID);

private:
    Ref<Image> rewardImage;
};

// The amounts are coins, crystals, hammers, colour bombs, line destroyers and bombs.
void ShowChestUnlockedPopup(const std::vector<int>& rewards, Callback onClose = {});
void ShowRewardsTooltipPopup(const std::vector<int>& rewards, Vec2 position);
/// Queued.
void ShowRewardReceivedPopup(std::string prefabID, Callback onOk = {});

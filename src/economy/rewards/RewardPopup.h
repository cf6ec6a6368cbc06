#pragma once

#include "economy/rewards/RewardUIGroup.h"
#include "ui/popups/MessagePopup.h"

/// Shows what a chest held.
class RewardPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<RewardPopup>& type);

    void SetRewards(const std::vector<int>& amounts) { rewardUIGroup->SetRewards(amounts); }

private:
    Ref<RewardUIGroup> rewardUIGroup;
};

/// The amounts are coins, crystals, hammers, colour bombs, line destroyers and bombs.
void ShowChestUnlockedPopup(const std::vector<int>& rewards, Callback onClose = {});

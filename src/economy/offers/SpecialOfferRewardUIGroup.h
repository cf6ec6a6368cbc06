#pragma once

#include "economy/rewards/RewardUIGroup.h"

/// A reward group that lays its icons out on the set of places made for as many rewards as it shows.
class SpecialOfferRewardUIGroup : public RewardUIGroup {
public:
    /// The places for one count of rewards.
    struct RewardAnchors {
        static void Describe(TypeBuilder<RewardAnchors>& type);

        std::vector<Ref<SceneObject>> Anchors;
    };

    static void Describe(TypeBuilder<SpecialOfferRewardUIGroup>& type);

    void SetRewards(const std::vector<int>& rewardCounts) override;

protected:
    void UpdateRewardPosition(SceneObject& rewardContainer) override;

private:
    std::vector<RewardAnchors> anchorsForSpecificRewardsCount;
    std::vector<Ref<SceneObject>> chosenAnchors;
};

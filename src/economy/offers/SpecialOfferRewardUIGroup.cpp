/*
 * Places reward icons on a set of anchors chosen by how many rewards are shown. SetRewards picks
 * the set and resets the index, and each UpdateRewardPosition call then takes the next anchor.
 */
#include "economy/offers/SpecialOfferRewardUIGroup.h"

#include "engine/Engine.h"
#include "engine/widgets/Widget.h"

REGISTER_TYPE(SpecialOfferRewardUIGroup, RewardUIGroup);

void SpecialOfferRewardUIGroup::RewardAnchors::Describe(TypeBuilder<RewardAnchors>& type) {
    type.Field("Anchors", &RewardAnchors::Anchors);
}

void SpecialOfferRewardUIGroup::Describe(TypeBuilder<SpecialOfferRewardUIGroup>& type) {
    type.Field("anchorsForSpecificRewardsCount", &SpecialOfferRewardUIGroup::anchorsForSpecificRewardsCount);
}

void SpecialOfferRewardUIGroup::SetRewards(const std::vector<int>& rewardCounts) {
    const auto shown =
        static_cast<std::size_t>(std::ranges::count_if(rewardCounts, [](int count) { return count > 0; }));
    chosenAnchors.clear();
    currentAnchorIndex = 0;
    if (!anchorsForSpecificRewardsCount.empty()) {
        // Amounts of 100, 0 and 2 show two rewards, so the set with two anchors is taken; if no
        // set has that size, the first one serves.
        const auto fits = std::ranges::find_if(anchorsForSpecificRewardsCount,
                                               [&](const RewardAnchors& set) { return set.Anchors.size() == shown; });
        chosenAnchors =
            (fits != anchorsForSpecificRewardsCount.end() ? *fits : anchorsForSpecificRewardsCount.front()).Anchors;
    }
    // Comes last so that the set and the index are ready for any placing it sets off.
    RewardUIGroup::SetRewards(rewardCounts);
}

void SpecialOfferRewardUIGroup::UpdateRewardPosition(SceneObject& rewardContainer) {
    if (!useAnchors) return;
    if (currentAnchorIndex >= std::ssize(chosenAnchors)) {
        Log::Warning("[SpecialOfferRewardUIGroup] We have more items to show than anchors!");
        return;
    }
    // The index moves on even past an unset anchor, so the next reward does not take its turn.
    const Ref<SceneObject>& anchor = chosenAnchors[currentAnchorIndex++];
    if (!anchor) return;
    Widget::LayOutAll();
    rewardContainer.SetPosition(anchor->Position());
    rewardContainer.SetLocalScale(anchor->LocalScale());
}

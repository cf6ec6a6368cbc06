/*
 * Matches amounts to slots by index, hides a slot whose amount is 0 or less, and fills and places
 * the others. The anchor index only moves forward, which is why a group serves a single set of
 * rewards.
 */
#include "economy/rewards/RewardUIGroup.h"

#include "engine/Engine.h"
#include "localisation/Localization.h"

REGISTER_TYPE(RewardUIGroup, Component);

void RewardUIGroup::Describe(TypeBuilder<RewardUIGroup>& type) {
    type.Field("rewardContainers", &RewardUIGroup::rewardContainers).Field("rewardTexts", &RewardUIGroup::rewardTexts);
    type.Field("infiniteLiveText", &RewardUIGroup::infiniteLiveText);
    type.Field("useAnchors", &RewardUIGroup::useAnchors).Field("anchors", &RewardUIGroup::anchors);
}

void RewardUIGroup::SetRewards(const std::vector<int>& rewardCounts) {
    for (int index = 0; index < std::ssize(rewardCounts); ++index) UpdateRewardUI(rewardCounts[index], index);
}

void RewardUIGroup::UpdateRewardUI(int value, int index) {
    // More amounts than slots make at() throw.
    UpdateRewardUI(value, *rewardContainers.at(index), *rewardTexts.at(index));
}

void RewardUIGroup::UpdateRewardUI(int value, SceneObject& container, Label& label) {
    container.SetActive(value > 0);
    if (value <= 0) return;
    // The label's identity, not its index, decides whether the amount reads as a duration.
    const bool isDuration = &label == infiniteLiveText.Get();
    label.SetText(isDuration ? Localization::Format("MENU_INFINITELIVES_SHOP_CONFIRM_DURATION", value)
                             : fmt::format("x{}", value));
    UpdateRewardPosition(container);
}

void RewardUIGroup::UpdateRewardPosition(SceneObject& container) {
    // With anchors, amounts 5, 0, 3 put the first slot on anchor 0 and the third on anchor 1.
    if (!useAnchors || currentAnchorIndex >= std::ssize(anchors) || !anchors[currentAnchorIndex]) return;
    Widget::LayOutAll();
    container.SetPosition(anchors[currentAnchorIndex++]->Position());
}

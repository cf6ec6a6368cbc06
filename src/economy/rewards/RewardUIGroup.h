#pragma once

#include "engine/widgets/Label.h"

/// Shows amounts in reward slots, and hides the slots that have none. It shows one set of rewards in its life.
class RewardUIGroup : public Component {
public:
    static void Describe(TypeBuilder<RewardUIGroup>& type);

    /// In the order of the slots.
    virtual void SetRewards(const std::vector<int>& rewardCounts);
    void UpdateRewardUI(int value, int index);
    void UpdateRewardUI(int value, SceneObject& container, Label& label);

protected:
    /// With anchors, packs the shown slots onto the first ones.
    virtual void UpdateRewardPosition(SceneObject& container);

    std::vector<Ref<SceneObject>> rewardContainers;
    std::vector<Ref<Label>> rewardTexts;
    /// The one of `rewardTexts` whose amount is hours.
    Ref<Label> infiniteLiveText;
    bool useAnchors = false;
    std::vector<Ref<SceneObject>> anchors;
    int currentAnchorIndex = 0;
};

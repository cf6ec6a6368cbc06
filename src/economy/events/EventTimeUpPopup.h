#pragma once

#include "engine/widgets/Label.h"
#include "ui/popups/MessagePopup.h"

/// An event instance has ended.
class EventTimeUpPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<EventTimeUpPopup>& type);

    /// Nothing to pay hides the reward.
    void SetRewardText(int coinReward);

private:
    Ref<Label> _rewardText;
    Ref<SceneObject> _rewardUI;
};

/// Queued; `onOK` runs on OK alone.
void ShowEventFinishedPopup(const std::string& eventInstanceId, int coinReward, Callback onOK);

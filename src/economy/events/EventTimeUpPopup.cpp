/*
 * Tells the player that an event has ended, with a coin reward or with the reward hidden, and
 * passes a press of OK on to the caller.
 */
#include "economy/events/EventTimeUpPopup.h"

#include "engine/Engine.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(EventTimeUpPopup, MessagePopup);

void EventTimeUpPopup::Describe(TypeBuilder<EventTimeUpPopup>& type) {
    type.Field("_rewardText", &EventTimeUpPopup::_rewardText);
    type.Field("_rewardUI", &EventTimeUpPopup::_rewardUI);
}

void EventTimeUpPopup::SetRewardText(int coinReward) {
    // Each branch sets both the text and the visibility, so a later call can switch from one form
    // to the other.
    if (coinReward <= 0) {
        if (messageText) messageText->SetTextKey("EVENT_ENDED_MESSAGE_TEXT");
        if (_rewardUI) _rewardUI->SetActive(false);
        return;
    }
    if (messageText) messageText->SetTextKey("EVENT_ENDED_REWARD_TEXT");
    if (_rewardUI) _rewardUI->SetActive(true);
    if (_rewardText) _rewardText->SetText("x" + std::to_string(coinReward));
}

// The instance id is kept only so that a queued request can be replayed.
void ShowEventFinishedPopup(const std::string& /*eventInstanceId*/, int coinReward, Callback onOK) {
    QuillaryPopupManager::Instance()->Enqueue<EventTimeUpPopup>(
        QuillaryPopupManager::PopupAction::Type::EventTimeUp,
        {"Event01EndedPopup", AnalyticModuleBase::Location::EventEnded, false},
        [coinReward, onOK](EventTimeUpPopup& popup) {
            popup.SetRewardText(coinReward);
            // An empty callback is accepted but not subscribed, so OK then has nothing of the
            // caller's to run.
            if (onOK) popup.onOk.Subscribe(&popup, [onOK] { onOK(); });
        });
}

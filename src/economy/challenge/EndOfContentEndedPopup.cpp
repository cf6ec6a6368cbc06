/*
 * Queues the popup that announces the coins and passes its closing on to the caller.
 */
#include "economy/challenge/EndOfContentEndedPopup.h"

#include "engine/Engine.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(EndOfContentEndedPopup, MessagePopup);

void EndOfContentEndedPopup::Describe(TypeBuilder<EndOfContentEndedPopup>& type) {
    type.Field("_rewardText", &EndOfContentEndedPopup::_rewardText);
}

void EndOfContentEndedPopup::SetRewardText(int coinReward) {
    if (_rewardText) _rewardText->SetText("x" + std::to_string(coinReward));
}

// The popup may be created later, so the coins and the callback are captured by value and outlive
// this call.
void ShowEndOfContentEndedPopup(int coins, Callback onClose) {
    QuillaryPopupManager::Instance()->Enqueue<EndOfContentEndedPopup>(
        QuillaryPopupManager::PopupAction::Type::EOCTimeUp,
        {"EndOfContentEndedPopup", AnalyticModuleBase::Location::EndOfContentEnded, false},
        [=](EndOfContentEndedPopup& popup) {
            popup.SetRewardText(coins);
            // An empty callback is not subscribed, as calling it on close would fail.
            if (onClose) popup.onClose.Subscribe(&popup, [onClose] { onClose(); });
        });
}

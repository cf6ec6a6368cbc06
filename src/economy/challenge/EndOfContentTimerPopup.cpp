/*
 * Shows a countdown to the end of the current challenge version, taking the text from
 * EndOfContentManager and rewriting it as frame time adds up. The popup is queued, and its
 * callbacks are hooked up when the queue hands over the created popup.
 */
#include "economy/challenge/EndOfContentTimerPopup.h"

#include "economy/challenge/EndOfContentManager.h"
#include "engine/Engine.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(EndOfContentTimerPopup, MessagePopup);

void EndOfContentTimerPopup::Describe(TypeBuilder<EndOfContentTimerPopup>& type) {
    type.Field("_timerText", &EndOfContentTimerPopup::_timerText);
}

void EndOfContentTimerPopup::OnStart() {
    MessagePopup::OnStart();
    // Fills the text at once; otherwise it would stay unset until the first interval had passed.
    RefreshTimer();
}

void EndOfContentTimerPopup::OnFrame() {
    _timeDelta += Time::Delta();
    if (_timeDelta < EndOfContentManager::timerRefreshSeconds) return;
    // The excess is dropped, not carried over: frames of 0.4 seconds refresh at 1.2. The text is
    // computed from the clock, so no error builds up.
    _timeDelta = 0;
    RefreshTimer();
}

void EndOfContentTimerPopup::RefreshTimer() {
    if (_timerText) {
        _timerText->SetTextKey("MENU_EOC_TIMERUNNINGOUTPOPUP_COUNTDOWN", EndOfContentManager::GetTimeRemaining());
    }
}

void ShowEndOfContentTimeWarningPopup(Callback onOk, Callback onDisplayed) {
    QuillaryPopupManager::Instance()->Enqueue<EndOfContentTimerPopup>(
        QuillaryPopupManager::PopupAction::Type::EOCTimeWarning,
        {"EndOfContentTimerPopup", AnalyticModuleBase::Location::EndOfContentTimeWarning, false},
        [=](EndOfContentTimerPopup& popup) {
            if (onDisplayed) onDisplayed();
            if (onOk) popup.onOk.Subscribe(&popup, [onOk] { onOk(); });
        });
}

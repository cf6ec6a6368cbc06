#include "economy/challenge/EndOfContentButton.h"

#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "economy/challenge/EndOfContentManager.h"
#include "economy/challenge/GrowlenModePopup.h"
#include "economy/notifications/NotificationsManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(EndOfContentButton, FlowButton);
REGISTER_TYPE(EndOfContentTimerPopup, MessagePopup);
REGISTER_TYPE(EndOfContentPopup, MessagePopup);

namespace {

constexpr float refreshSeconds = 1;

bool IsQuiet() { return GameManager::IsUnder13() || NotificationsManager::IsAcceptingNotification(); }

}  // namespace

void EndOfContentButton::Describe(TypeBuilder<EndOfContentButton>& type) {
    type.Field("_timerContainer", &EndOfContentButton::_timerContainer);
    type.Field("_timerText", &EndOfContentButton::_timerText);
    type.Method("OnClick", &EndOfContentButton::OnClick);
}

bool EndOfContentButton::IsActivated() const {
    if (autoActivate) return true;
    const int level = EndOfContentManager::EndOfContentLevel();
    if (!EndOfContentManager::IsEventOver()) {
        return GameManager::Instance()->HasCompletedAllNormalLevels() || level > 0;
    }
    return level >= 1 && !EndOfContentManager::DisplayedEndOfContentFinished();
}

void EndOfContentButton::OnClick() {
    if (!EndOfContentManager::CheckShowEndOfContentFinished()) ShowGrowlenModePopup();
}

void EndOfContentButton::OnStart() { RefreshTimer(); }

void EndOfContentButton::OnFrame() {
    _timeDelta += Time::Delta();
    if (_timeDelta < refreshSeconds) return;
    _timeDelta = 0;
    RefreshTimer();
}

void EndOfContentButton::RefreshTimer() {
    const bool isLow = EndOfContentManager::IsLowOnTime();
    if (_timerContainer) _timerContainer->SetActive(isLow);
    if (isLow && _timerText) _timerText->SetText(EndOfContentManager::GetTimeRemaining());
}

void EndOfContentTimerPopup::Describe(TypeBuilder<EndOfContentTimerPopup>& type) {
    type.Field("_timerText", &EndOfContentTimerPopup::_timerText);
}

void EndOfContentTimerPopup::OnStart() {
    MessagePopup::OnStart();
    RefreshTimer();
}

void EndOfContentTimerPopup::OnFrame() {
    _timeDelta += Time::Delta();
    if (_timeDelta < refreshSeconds) return;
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

void EndOfContentPopup::Describe(TypeBuilder<EndOfContentPopup>& type) {
    type.Field("subTitleText", &EndOfContentPopup::subTitleText);
    type.Method("NotifyMe", &EndOfContentPopup::NotifyMe);
}

void EndOfContentPopup::OnStart() {
    // Cancel closes it as every answer does.
    MessagePopup::OnStart();
    SetTexts();
}

void EndOfContentPopup::SetTexts() {
    if (IsQuiet()) {
        if (subTitleText) subTitleText->Object().SetActive(false);
        if (messageText) messageText->SetTextKey("MENU_STAYTUNED_SL_UNDER13_DESC_CONGRATS");
        if (okText) okText->SetTextKey("MENU_OK");
        return;
    }
    if (subTitleText) subTitleText->SetTextKey("MENU_STAYTUNED_SL_13PLUS_DESC_CONGRATS");
    if (messageText) messageText->SetTextKey("MENU_STAYTUNED_SL_13PLUS_DESC_NOTIFICATIONS");
    if (okText) okText->SetTextKey("MENU_STAYTUNED_SL_NOTIFY_BTN");
    if (okButton) onOk.Subscribe(this, &EndOfContentPopup::NotifyMe);
}

void EndOfContentPopup::OnDestroy() { onOk.Unsubscribe(this, &EndOfContentPopup::NotifyMe); }

void EndOfContentPopup::NotifyMe() {
    if (!NotificationsManager::IsAcceptingNotification()) {
        NotificationsManager::Instance()->ShowPromptNotificationPopup(
            "MENU_NOTIFICATION_PROMPT_TITLE", "MENU_NOTIFICATION_PROMPT_BODY", "MENU_OK", "MENU_CANCEL", "EndOfContent",
            {}, /*canOverwritePermission=*/true);
    }
    Close();
}

// OK closes the popup after its handler, which has closed it already.
void EndOfContentPopup::Close() {
    if (std::exchange(isClosed, true)) return;
    MessagePopup::Close();
}

void EndOfContentPopup::OnBackPressed() {
    Sound::Post(GameConstants::SonvardEvents::PanelBackSfx);
    Close();
}

/*
 * Shows one of two messages, chosen when the popup starts: a plain one that OK closes, or one
 * whose OK button asks for notification permission. SetTexts() makes the choice and attaches
 * NotifyMe() in the second case only, and OnDestroy() detaches it.
 */
#include "economy/challenge/EndOfContentPopup.h"

#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "economy/notifications/NotificationsManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(EndOfContentPopup, MessagePopup);

namespace {

// In both cases there is nothing to ask: the player is under 13, or notifications are already
// accepted.
bool IsQuiet() { return GameManager::IsUnder13() || NotificationsManager::IsAcceptingNotification(); }

}  // namespace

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
    // Tested again on the press, since the permission may have changed after the texts were
    // chosen.
    if (!NotificationsManager::IsAcceptingNotification()) {
        NotificationsManager::Instance()->ShowPromptNotificationPopup(
            "MENU_NOTIFICATION_PROMPT_TITLE", "MENU_NOTIFICATION_PROMPT_BODY", "MENU_OK", "MENU_CANCEL", "EndOfContent",
            {}, /*canOverwritePermission=*/true);
    }
    Close();
}

// OK closes the popup after its handler, which has closed it already.
void EndOfContentPopup::Close() {
    // The exchange returns the old value, so the first call sees false and closes, and a second
    // one returns before reaching the base class.
    if (std::exchange(isClosed, true)) return;
    MessagePopup::Close();
}

void EndOfContentPopup::OnBackPressed() {
    Sound::Post(GameConstants::SonvardEvents::PanelBackSfx);
    Close();
}

/*
 * Shows one inbox message that grants either a life or a period of unlimited lives, and grants it
 * on a click. SetData must come first, since the click handler works from the row and position
 * stored there. Once the lives are granted, the message is removed and OnUseLives is raised; if
 * the player cannot use them now, a popup says so and the message stays.
 */
#include "economy/inbox/InboxLivesButton.h"

#include "config/GameConstants.h"
#include "economy/lives/LivesSystem.h"
#include "economy/time/TimeManager.h"
#include "engine/audio/Sound.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(InboxLivesButton, Component);

void InboxLivesButton::Describe(TypeBuilder<InboxLivesButton>& type) {
    type.Field("titleText", &InboxLivesButton::titleText).Field("imageSubtext", &InboxLivesButton::imageSubtext);
    type.Field("livesImage", &InboxLivesButton::livesImage).Field("livesSprite", &InboxLivesButton::livesSprite);
    type.Field("infiniteLivesSprite", &InboxLivesButton::infiniteLivesSprite);
    type.Method("OnClickUse", &InboxLivesButton::OnClickUse);
}

void InboxLivesButton::SetData(const InboxRowData& row, int position) {
    data = row;
    // The position is used later to remove the message, so it must still match the inbox list at
    // the time of the click.
    index = position;
    const bool isPeriod = row.type == InboxRowData::Type::InfiniteLives;
    titleText->SetText(Localization::GetString(isPeriod ? "MENU_INBOX_INFINITELIVES" : "MENU_INBOX_EXTRALIFE"));
    livesImage->SetSprite(isPeriod ? infiniteLivesSprite : livesSprite);
    imageSubtext->Object().SetActive(isPeriod);
    if (isPeriod) imageSubtext->SetText(Localization::Format("MENU_INFINITELIVES_SHOP_TIME", row.data));
}

void InboxLivesButton::OnClickUse() {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    // Any type other than Life is handled as a period of unlimited lives.
    if (data.type == InboxRowData::Type::Life) {
        UseLife();
    } else {
        UseInfiniteLives();
    }
}

void InboxLivesButton::UseLife() {
    // Returning before RemoveFromInbox keeps the message, so the life can be claimed once there is
    // room for it.
    if (LivesSystem::StoredLives() >= LivesSystem::MaxLives()) {
        QuillaryPopupManager::Instance()->ShowLivesFullPopup("MENU_INBOX_POPUP_ALREADYFULL");
        return;
    }
    LivesSystem::IncrementNumLives(1);
    RemoveFromInbox();
}

void InboxLivesButton::UseInfiniteLives() {
    const Ref<LivesSystemBase> lives = LivesSystem::HandlerInstance();
    if (lives->IsUnlimitedLives()) {
        QuillaryPopupManager::Instance()->ShowLivesFullPopup("MENU_INBOX_POPUP_ALREADYENABLED");
        return;
    }
    // The row holds the length in hours as text and the lives system is given seconds, so "2"
    // becomes twice SecondsInHour.
    const int hours = Strings::ParseInt(data.data).value_or(0);
    lives->AddUnlimitedLivesPeriod(hours * TimeManager::TimeConstants::SecondsInHour);
    RemoveFromInbox();
}

void InboxLivesButton::RemoveFromInbox() {
    // The list is changed before the event is raised, so listeners already see the inbox without
    // this message.
    InboxManager::Instance()->InboxData().RemoveAtIndex(index);
    OnUseLives.Raise();
}

/*
 * Fills a queued popup with the text and gift of one changelog version, logs that it was
 * displayed, and runs the caller's claim when OK is pressed.
 */
#include "economy/changelog/ChangelogPopup.h"

#include "config/BuildInfo.h"
#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(ChangelogPopup, MessagePopup);

void ChangelogPopup::Describe(TypeBuilder<ChangelogPopup>& type) { type.Field("rewards", &ChangelogPopup::rewards); }

void ChangelogPopup::SetContent(int changelogVersion, int softCurrency, int hardCurrency) {
    const Ref<GameManager> player = GameManager::Instance();
    AnalyticManager::Instance()->LogChangeLogDisplayed(player->AwayTime(), player->PreviousAppVersion(),
                                                       BuildInfo::AppVersionId());
    // The text key ends in the version, so version 7 needs a text under "MENU_CHANGELOG_BODY_7".
    if (messageText) messageText->SetTextKey("MENU_CHANGELOG_BODY_" + std::to_string(changelogVersion));
    if (rewards) rewards->SetRewards({softCurrency, hardCurrency});
}

void ShowChangelogPopup(int changelogVersion, int softCurrency, int hardCurrency, Callback onOk) {
    // The popup may open after this function has returned, so the lambda captures copies;
    // references to the parameters would dangle by then.
    QuillaryPopupManager::Instance()->Enqueue<ChangelogPopup>(
        QuillaryPopupManager::PopupAction::Type::Changelog,
        {"ChangelogPopup", AnalyticModuleBase::Location::ChangeLog, false}, [=](ChangelogPopup& popup) {
            popup.SetContent(changelogVersion, softCurrency, hardCurrency);
            popup.onOk.Subscribe(&popup, [onOk] { onOk(); });
        });
}

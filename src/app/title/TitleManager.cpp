/*
 * Runs the title screen from the first delay to the castle scene. OnStart hides the menu objects
 * and starts a routine that brings in the title, reports a deleted save and then either shows the
 * menu objects or the message about an outdated version. From there StartGame goes straight to
 * Next, while AskAge goes through the age popup, SubmitAge and the notification prompt before it
 * reaches Next. Popup callbacks hold a reference to the title and test it, because the answer may
 * come after the title is gone.
 */
#include "app/title/TitleManager.h"

#include "config/BuildInfo.h"
#include "config/GameConstants.h"
#include "config/VersionHelper.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/adverts/VideoAdsManager.h"
#include "economy/notifications/NotificationsManager.h"
#include "engine/audio/Sound.h"
#include "engine/platform/Device.h"
#include "engine/world/World.h"
#include "localisation/Localization.h"
#include "save/SaveKeys.h"
#include "save/SaveManager.h"
#include "scenes/GameContext.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

namespace {

void LogFunnelStep(const std::string& step) { AnalyticManager::Instance()->LogFunnelStep(step, 1); }

}  // namespace

REGISTER_TYPE(TitleManager, Component);

void TitleManager::Describe(TypeBuilder<TitleManager>& type) {
    type.Field("titleFadeInDelay", &TitleManager::titleFadeInDelay)
        .Field("showPlayButtonAfterTitleDelay", &TitleManager::showPlayButtonAfterTitleDelay)
        .Field("mainMenu", &TitleManager::mainMenu)
        .Field("menuObjects", &TitleManager::menuObjects)
        .Field("storePageAddress", &TitleManager::storePageAddress)
        .Method("StartGame", &TitleManager::StartGame)
        .Method("AskAge", &TitleManager::AskAge)
        .Method("SubmitAge", &TitleManager::SubmitAge);
}

bool TitleManager::CheckVersion() {
    return VersionHelper::IsVersionValid(BuildInfo::AppVersionId(),
                                         ConfigManager::General().GetString("APP_MINIMUM_VERSION"));
}

void TitleManager::StartGame() {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    LogFunnelStep("1_Title_Screen_Play_Pressed");
    Next();
}

void TitleManager::AskAge() {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    QuillaryPopupManager::Instance()->ShowCoppaPopup([title = Ref<TitleManager>(this)](int age) {
        if (title) title->SubmitAge(age);
    });
}

// The age is logged and saved before the notification prompt opens, so it is kept whatever becomes
// of that prompt.
void TitleManager::SubmitAge(int age) {
    AnalyticManager::Instance()->LogAgeGate(age);
    SaveKeys::PlayerAge.SetValue(age);
    PromptNotificationPopup();
}

void TitleManager::PromptNotificationPopup() {
    LogFunnelStep("4_PushNote_gate_displayed");
    const auto goOn = [title = Ref<TitleManager>(this)] {
        // Logged even if the title is gone by now; only the step to the castle needs it alive.
        LogFunnelStep("5_PushNote_answered");
        if (title) title->Next();
    };
    NotificationsManager::Instance()->ShowPromptNotificationPopup("MENU_NOTIFICATION_PROMPT_TITLE",
                                                                  "MENU_NOTIFICATION_PROMPT_BODY", "MENU_OK",
                                                                  "MENU_CANCEL", "TitleScreen", goOn, false);
}

void TitleManager::Next() { GameManager::Instance()->ReLoadCastleScene(); }

void TitleManager::ShowInferiorVersionMessage() {
    const auto goToStore = [title = Ref<TitleManager>(this)] {
        if (title) title->BringUserToAppStore();
    };
    QuillaryPopupManager::Instance()->ShowMessagePopup("MENU_INFERIOR_VERSION_TITLE", "MENU_INFERIOR_VERSION_BODY",
                                                       "MENU_INFERIOR_VERSION_OK", goToStore);
}

void TitleManager::BringUserToAppStore() {
    const std::string link = storePageAddress + Localization::GetString("GP_RATE_URL");
    if (link.find("javascript") == std::string::npos) Device::Current().OpenUrl(link);
    // Asked for again whether or not a page was opened, so the menu objects stay hidden and the
    // player keeps meeting the message.
    ShowInferiorVersionMessage();
}

void TitleManager::SetMenuItemsActive(bool active) {
    for (const Ref<SceneObject>& item : menuObjects) item->SetActive(active);
}

void TitleManager::OnBackPressed() {
    Sound::Post(GameConstants::SonvardEvents::PanelBackSfx);
    World::RequestQuit();
}

void TitleManager::OnWake() {
    // The menu is switched on only later, in ShowTitleThenMenu, so the search has to include
    // inactive objects.
    mainMenuAnimator = mainMenu->GetComponentInChildren<Animator>(Search::IncludeInactive);
    AndroidBackButtonManager::Instance()->Add(this);
}

void TitleManager::OnStart() {
    VideoAdsManager::Instance()->Initialize();
    // Must precede the routine, which shows these objects again only once the version has passed.
    SetMenuItemsActive(false);
    StartRoutine(ShowTitleThenMenu());
}

void TitleManager::OnDestroy() {
    // On shutdown the button manager may go first, so its existence is tested before Instance is
    // used.
    if (AndroidBackButtonManager::Exists()) AndroidBackButtonManager::Instance()->Remove(this);
}

Routine TitleManager::ShowTitleThenMenu() {
    co_await Seconds{titleFadeInDelay};
    mainMenu->SetActive(true);
    mainMenuAnimator->SetTrigger("MainTitle_Anim");
    AnalyticManager::Instance()->LogLoginScreenTimerCompleted();

    // The two waits add up: with the defaults of 6 and 1, the version is checked about 7 seconds
    // after the start.
    co_await Seconds{showPlayButtonAfterTitleDelay};
    // Comes before the version check, so the warning is requested for an outdated game too.
    WarnOfDeletedSave();
    if (CheckVersion()) {
        SetMenuItemsActive(true);
    } else {
        ShowInferiorVersionMessage();
    }
}

void TitleManager::WarnOfDeletedSave() {
    // Reading the flag also clears it. As it lives in the save manager, a later visit to the title
    // does not repeat the warning.
    if (!std::exchange(SaveManager::Instance()->showDeletedSaveGame, false)) return;
    QuillaryPopupManager::Instance()->ShowMessagePopup("MENU_SAVE_WARNING_TITLE", "MENU_SAVE_WARNING_BODY", "MENU_OK");
}

/*
 * Runs the game's setup and reset around scene loads. OnFrame saves pending changes and calls
 * InitGame when shouldLoadBuildables is raised; InitGame prepares the room, writes unsaved
 * changes, reads the save and tables back, enters the room and then announces that loading is
 * done. StartOver goes to the splash scene, and ResetSaveGame wipes the stored state once a scene
 * has loaded and runs the same setup again. The flags isDirty and doingSetup keep saving and
 * loading from undoing each other.
 */
#include "economy/GameManager.h"

#include "data/AssetBundleTriggersManager.h"
#include "data/ConfigManager.h"
#include "data/StaticDataManager.h"
#include "economy/RoomHost.h"
#include "economy/Saturated.h"
#include "economy/challenge/EndOfContentManager.h"
#include "economy/changelog/ChangelogManager.h"
#include "economy/events/EventsManager.h"
#include "economy/inbox/InboxManager.h"
#include "economy/lives/LivesController.h"
#include "economy/lives/LivesSystem.h"
#include "economy/notifications/NotificationsManager.h"
#include "economy/offers/CustomOfferManager.h"
#include "economy/offers/SpecialOfferManager.h"
#include "economy/store/StoreManager.h"
#include "economy/time/TimeManager.h"
#include "engine/assets/Preferences.h"
#include "engine/widgets/Label.h"
#include "save/SaveKeys.h"
#include "save/SaveMigrationManager.h"
#include "scenes/GameContext.h"
#include "services/audio/MusicManager.h"
#include "ui/TutorialHooks.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(GameManager, Component);

namespace {

// Gives null when no object has that name, so callers must test the result.
template <class T>
Ref<T> ComponentOf(std::string_view objectName) {
    const Ref<SceneObject> object = SceneObject::Find(objectName);
    return object ? object->GetComponent<T>() : nullptr;
}

void AnnounceMigratedSave() {
    if (!SaveMigrationManager::IsShowingGameLoopAtStart()) return;
    // The flag is cleared before the popup opens, so the message is not announced again on the
    // next room load.
    SaveMigrationManager::SetShowingGameLoopAtStart(false);
    QuillaryPopupManager::Instance()->ShowMessagePopup("MENU_SAVE_UPDATED_TITLE", "MENU_SAVE_UPDATED_BODY", "MENU_OK",
                                                       [] { QuillaryPopupManager::Instance()->ShowHelpLoop(); });
}

// Prompts only at exactly zero lives, when notification popups are allowed, and until the first
// time it has been shown. An early return leaves the flag alone, so the prompt can still come
// later.
void OfferLivesReminder() {
    SaveValue<bool> isFirstTime("FirstTimeNoLives", true);
    if (LivesSystem::Instance()->Lives() != 0) return;
    if (!NotificationsManager::CanShowNotificationPopup() || !isFirstTime.Value()) return;

    // The pending time is read when the callback runs, not when the prompt opens, so time spent on
    // the prompt is accounted for.
    const auto remind = [] {
        NotificationsManager::Instance()->RescheduleNotification(LocalNotificationType::Lives,
                                                                 LivesSystem::HandlerInstance()->PendingTime());
    };
    NotificationsManager::Instance()->ShowPromptNotificationPopup(
        "MENU_ENABLE_NOTIFICATIONS_TITLE", "MENU_ENABLE_NOTIFICATIONS_LIVESREFILL_BODY",
        "MENU_ENABLE_NOTIFICATIONS_LIVESREFILL_OK_BTN", "MENU_ENABLE_NOTIFICATIONS_LIVESREFILL_CANCEL_BTN", "InGame",
        remind, true);
    isFirstTime.SetValue(false);
}

}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("roomScenes", &GameManager::roomScenes).Field("inputBlocker", &GameManager::inputBlocker);
    type.Method("ShowStarObjective", &GameManager::ShowStarObjective);
}

// Relates an 800 by 600 layout to the screen: 1600 by 1200 gives (0.5, 0.5, 1). The float literals
// keep the divisions from being done in integers.
Vec3 GameManager::GlobalScale() {
    struct FirstScale {
        Vec3 gScale{800.0f / Screen::Width(), 600.0f / Screen::Height(), 1};
    };
    return WorldState<FirstScale>().gScale;
}

// With no age saved the default of 1 applies, so an unknown player counts as under 13. A saved 12
// gives true and 13 gives false.
bool GameManager::IsUnder13() {
    return SaveManager::Instance()->GetInt(GameConstants::SaveFileKeys::PlayerAge, 1) < 13;
}

bool GameManager::IsPayingUser() {
    return SaveManager::Instance()->GetFloat(GameConstants::SaveFileKeys::LifetimeSpending) > 0;
}

void GameManager::OnSingletonAwake() {
    roomSelection.emplace(roomScenes);
    if (!roomScenes.empty()) defaultScene = roomScenes.front();
    GameContext::Instance()->SceneLoadedEvent.Subscribe(this, &GameManager::OnSceneLoadedEvent);
    LivesSystem::OnLivesUpdate.Subscribe(this, &GameManager::UpdateLifeVisual);

    LoadSavedFields(SavedMoment::AtWake);
    awayTime = Saturated(TimeManager::Now() - lastLogin);
}

void GameManager::OnFrame() {
    // While setup is under way, neither a save nor a second setup starts from here.
    if (doingSetup) return;
    // During a scene load the save is put off; isDirty stays raised, so a later frame picks it up.
    if (isDirty && !GameContext::Instance()->IsLoadingScene()) SavePlayerPrefs();
    // The request is cleared before InitGame runs, so one raised during setup is kept for the next
    // frame.
    if (std::exchange(shouldLoadBuildables, false)) InitGame();
}

void GameManager::UpdateOTAValues() {
    LoadShopItems();
    LoadLevelData();
    wakeRewards = LoadWakeRewardsData();
    outOfMovesPrices = LoadOutOfMovesPricesData();
}

// The room's steps are guarded, since a fault in a room must not leave the game unable to save.
void GameManager::InitGame() {
    doingSetup = true;
    // Read once, so that preparing, entering and the tutorial trigger all follow the same answer.
    const bool isInRoom = IsInCastle();
    if (isInRoom) Guarded("preparing the room", this, [this] { PrepareRoom(); });

    // What changed while the scene was loading has not reached the save, and reading that would undo it.
    if (isDirty) SavePlayerPrefs();
    LoadPlayerPrefs();
    LoadRecordFiles();
    UpdateCurrentLevelData();
    CleanupGroundRewards();
    UpdateLifeVisual();
    UpdatePlayButton();
    UpdateTeaserDoorStatus();

    // Entering waits until here because its login check and reimbursement come after the save and
    // the tables have been read.
    if (isInRoom) Guarded("entering the room", this, [this] { EnterRoom(); });
    roomSelection->RecalculateAllRoomUnlocks();
    Guarded("rating the room", this, [this] { CalculateCurrentRoomBeauty(); });

    // Both flags change before OnLoaded is raised, so its listeners find setup finished and the
    // game loaded.
    doingSetup = false;
    isLoaded = true;
    OnLoaded.Raise();
    if (isInRoom) TutorialHooks::Current().OnTrigger(TriggerHookType::EnterCastle);
}

void GameManager::StartOver() {
    Event<>& sceneLoaded = GameContext::Instance()->SceneLoadedEvent;
    // Removing the handler first keeps a single subscription if StartOver is called again before
    // the scene has loaded.
    sceneLoaded.Unsubscribe(this, &GameManager::ResetSaveGame);
    sceneLoaded.Subscribe(this, &GameManager::ResetSaveGame);
    LoadSplashScene();
}

void GameManager::ResetSaveGame() {
    // The handler removes itself, or each later scene load would wipe the game again.
    GameContext::Instance()->SceneLoadedEvent.Unsubscribe(this, &GameManager::ResetSaveGame);
    SaveManager::DeleteAll();
    Preferences::DeleteAll();
    Preferences::Save();

    // Nothing that is remembered of the old game may find its way back into the save.
    isDirty = false;
    CloseRoom();
    InboxManager::Instance()->Load();
    // The check comes first because the events manager may not exist at this point.
    if (EventsManager::Exists()) EventsManager::Instance()->LoadState();
    // The selection is built anew rather than cleared, so nothing it held for the old game
    // remains.
    roomSelection.emplace(roomScenes);
    roomSelection->CalculateCollectionsItems();

    // The catalogue depends on the player's age, and the offers hold copies of its products.
    StoreManager::Instance()->LoadStore();
    SpecialOfferManager::Instance()->Initialize();
    CustomOfferManager::Instance()->Initialize();

    // Set ahead of InitGame, whose EnterRoom step runs the login check. As isDirty is false by
    // now, InitGame also skips its own save and reads the emptied one.
    newLogIn = true;
    InitGame();
    LivesSystem::HandlerInstance()->InitLivesSystem();
    TutorialHooks::Current().ResetTutorialState();
    if (MusicManager::Exists()) MusicManager::Instance()->ApplySavedSwitches();
}

void GameManager::PrepareRoom() {
    AssetBundleTriggersManager::Instance()->OnTrigger(BundleTriggerType::Level);
    // The HUD must be bound during preparation, since InitGame later calls UpdateLifeVisual, which
    // does nothing without lifeController.
    BindHud();
    RoomHost::Current().HandleGemShopActiveState();
    AnnounceMigratedSave();
    ChangelogManager::CheckShowChangelog();
    EndOfContentManager::CheckShowEndOfContentPopup();
    OfferLivesReminder();
}

// Looks the widgets up again for each room that is prepared, replacing references from an earlier
// scene. One that is not found becomes null.
void GameManager::BindHud() {
    coinText = ComponentOf<Label>("SoftCurrencyText");
    hardCurrencyText = ComponentOf<Label>("HardCurrencyText");
    lifeController = FindComponent<LivesController>();
    playButton = ComponentOf<Button>("PlayButton");
}

// The tables are read again only when a data file has changed since.
void GameManager::LoadRecordFiles() {
    const int revision = StaticDataManager::Instance()->Revision();
    // The exchange stores the new revision and compares the old one: with 3 stored and 4 current
    // the tables are read, and the next call finds 4 and returns.
    if (std::exchange(recordFilesRevision, revision) == revision) return;
    roomStarUnlocks = LoadStarsData();
    roomUnlockList = LoadRoomUnlockData();
    storyInfos = LoadStoryData();
    storyCooldowns = LoadStoryCooldownData();
    starRewards = LoadStarUnlockRewardsData();
}

void GameManager::EnterRoom() {
    RoomHost::Current().UpdateInCastle(true);
    CheckLoginEvent();
    RoomHost::Current().InitSleep();
    if (SaveMigrationManager::UpgradingFromVersion15()) {
        // Cleared before the items are reimbursed, so entering another room does not pay them out
        // twice.
        SaveMigrationManager::SetUpgradingFromVersion15(false);
        ReimburseDeletedItems();
    }
}

// Also called on lives updates, which can arrive when no controller is bound.
void GameManager::UpdateLifeVisual() {
    if (lifeController) lifeController->UpdateLifeText();
}

void GameManager::UpdatePlayButton() {
    if (!IsInCastle()) return;
    if (const Ref<Label> label = ComponentOf<Label>("PlayButtonText")) label->SetText(std::to_string(playerLevel));
}

// With the teaser switched off the seen mark is reset, so the door counts as unseen once the
// teaser is switched on.
void GameManager::UpdateTeaserDoorStatus() {
    if (ConfigManager::General().GetBool("NEXTDOOR_TEASER_ENABLED")) return;
    SaveKeys::HasSeenTeaserDoor.SetValue(false);
}

// Does nothing when the inputBlocker field is empty, and HideInputBlocker behaves the same way.
void GameManager::ShowInputBlocker() {
    if (inputBlocker) inputBlocker->SetActive(true);
}

void GameManager::HideInputBlocker() {
    if (inputBlocker) inputBlocker->SetActive(false);
}

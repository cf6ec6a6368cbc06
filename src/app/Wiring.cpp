/*
 * Joins modules that do not know each other, once, as the component wakes. It subscribes the
 * managers to the event for freshly parsed tables, ties scene loading to the tutorials, popups and
 * music, and installs the castle's and the tutorials' implementations behind their interfaces.
 * Most of the work happens later, inside the handlers, which look their managers up when they run.
 * Subscriptions are made in the name of this component.
 */
#include "app/Wiring.h"

#include "app/CastleHost.h"
#include "data/AssetBundleTriggersManager.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/adverts/VideoAdsManager.h"
#include "economy/calendar/CalendarRewardsManager.h"
#include "economy/challenge/EndOfContentManager.h"
#include "economy/changelog/ChangelogManager.h"
#include "economy/daily/DailyRewardsManager.h"
#include "economy/events/EventsManager.h"
#include "economy/offers/CustomOfferManager.h"
#include "economy/offers/SpecialOfferManager.h"
#include "economy/store/StoreManager.h"
#include "engine/Engine.h"
#include "save/SaveManager.h"
#include "save/SaveMigrationManager.h"
#include "scenes/GameContext.h"
#include "services/GameSituation.h"
#include "services/analytics/AnalyticManager.h"
#include "services/audio/MusicManager.h"
#include "services/platform/NetworkChecker.h"
#include "services/platform/QualitySetter.h"
#include "tutorials/ManagedTutorials.h"
#include "tutorials/TutorialTriggerPointsManager.h"
#include "ui/TutorialHooks.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(Wiring, Component);

namespace {

// Fills in where the player is and what they are doing, read afresh from the managers at each
// request, so that no copy has to be kept in step with them.
void DescribePlayer(GameSituation& situation) {
    const Ref<GameManager> game = GameManager::Instance();
    situation.isInSplash = GameManager::IsInSplash();
    situation.isInCastle = GameManager::IsInCastle();
    situation.isInDoors = GameManager::IsInDoors();
    situation.isInLevel = GameManager::IsInGame();
    situation.lastCastleSceneName = game->LastCastleScene();
    situation.playerLevel = game->Level();
    // The cast carries the bare number across, so both enumerations must keep the same values in
    // the same order. If one of them gained an entry in the middle, each later context would be
    // reported under the wrong name.
    situation.levelContext = static_cast<GameSituation::LevelContext>(game->CurrentLevelContext());
    situation.currentLevelNum = game->GetCurrentLevelNum();
    // With no events manager the id is left as it was in the `situation` passed in.
    if (EventsManager::Exists()) situation.eventInstanceId = EventsManager::Instance()->CurrentEventInstanceId;
    // The test for the store comes first, so a missing store counts as no purchase in progress and
    // is not asked.
    situation.isPurchaseInProgress = StoreManager::Exists() && StoreManager::Instance()->IsPurchasing();
}

}  // namespace

// This runs before the managers of the boot scene have woken, so the handlers for the tables ask
// for their manager only when they are called. GameContext and QualitySetter are the exceptions:
// the connections to them are made on the instances themselves, which must be obtainable at this
// point.
void Wiring::OnWake() {
    ConnectTableReaders();
    ConnectSceneLoading();
    ConnectServices();
    ConnectPlayerState();
}

// The order matters: a later reader may use what an earlier one has rebuilt.
void Wiring::ConnectTableReaders() {
    Event<>& parsed = ConfigManager::OnTablesParsed;
    // The player's values are refreshed ahead of the other readers. A new reader that depends on
    // another's result belongs below it in this list.
    parsed.Subscribe(this, [] { GameManager::Instance()->UpdateOTAValues(); });
    parsed.Subscribe(this, [] { TutorialTriggerPointsManager::Instance()->Initialize(); });
    parsed.Subscribe(this, [] { AssetBundleTriggersManager::Instance()->Initialize(); });
    parsed.Subscribe(this, [] { VideoAdsManager::Instance()->InitializeDatas(); });
    // The offers sell the store's products, so they come after it.
    parsed.Subscribe(this, [] { StoreManager::Instance()->LoadStore(); });
    parsed.Subscribe(this, [] { SpecialOfferManager::Instance()->Initialize(); });
    parsed.Subscribe(this, [] { CustomOfferManager::Instance()->Initialize(); });
    parsed.Subscribe(this, [] { QualitySetter::Instance()->Initialize(); });
    parsed.Subscribe(this, [] { EventsManager::Instance()->UpdateValues(); });
    parsed.Subscribe(this, [] { CalendarRewardsManager::Instance()->Initialize(); });
    parsed.Subscribe(this, [] { ChangelogManager::UpdateValues(); });
    parsed.Subscribe(this, [] { EndOfContentManager::UpdateValues(); });
    parsed.Subscribe(this, [] { DailyRewardsManager::UpdateValues(); });
    parsed.Subscribe(this, [] { SaveMigrationManager::UpdateValues(); });
    parsed.Subscribe(this, [] { NetworkChecker::Instance()->CheckNetworkConnection(); });
}

void Wiring::ConnectSceneLoading() {
    // A load starts with no tutorial running or waiting: each scene's objects are its own.
    GameContext::Instance()->SceneLoadingEvent.Subscribe(this, [] { TutorialHooks::Current().ResetTutorialState(); });
    // Unlike the loading event above, this one belongs to the class and not to the instance.
    GameContext::OnFellBack.Subscribe(this, [] {
        QuillaryPopupManager::Instance()->ShowDeferredDownloadPopup("MENU_ASSETBUNDLE_TITLE", "MENU_ASSETBUNDLE_DESC",
                                                                    "MENU_ASSETBUNDLE_BUTTON");
    });
}

void Wiring::ConnectPlayerState() {
    // Both implementations are handed over with their ownership. From here on, a call made through
    // RoomHost ends in the castle's managers.
    RoomHost::Install(std::make_unique<CastleHost>());
    TutorialHooks::Install(std::make_unique<ManagedTutorials>());
    // The description is pulled on demand: DescribePlayer runs when a situation is asked for, not
    // when the player's state changes.
    GameSituation::OnAsked.Subscribe(this, &DescribePlayer);
    AnalyticManager::OnRoomUnlocksNeeded.Subscribe(
        this, [] { GameManager::Instance()->Rooms().RecalculateAllRoomUnlocks(); });
    QuillaryPopupManager::OnResetConfirmed.Subscribe(this, [] { GameManager::Instance()->StartOver(); });
    // The game plays on without its save, so the player is told, once, that what is won may not last.
    SaveManager::OnCannotSave.Subscribe(this, [] {
        QuillaryPopupManager::Instance()->ShowMessagePopup("MENU_SAVE_FAILED_TITLE", "MENU_SAVE_FAILED_BODY",
                                                           "MENU_OK");
    });
}

void Wiring::ConnectServices() {
    // This is a single slot and not an event: assigning it again would replace this function. It
    // captures nothing, so it does not depend on this component.
    QualitySetter::Instance()->isLoadingScene = [] { return GameContext::Instance()->IsLoadingScene(); };
    GameContext::Instance()->SceneLoadedEvent.Subscribe(this, [] {
        // A scene may finish loading while there is no music manager, and then there is nothing to
        // tell.
        if (MusicManager::Exists()) MusicManager::Instance()->OnSceneLoadedEvent();
    });
}

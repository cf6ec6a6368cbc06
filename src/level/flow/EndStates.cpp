/*
 * Carries out the end of a level, with each state doing its work as it is entered. Winning and
 * losing record the result, report it and show a panel, while the loss offer either shows its own
 * panel or passes straight on to the losing state. Retry and quit settle the cost in lives before
 * they load a scene. Progress and remaining moves come from CurrentLevel, which must still
 * describe the level just played.
 */
#include "level/flow/EndStates.h"

#include "config/SaveFileKeys.h"
#include "economy/GameManager.h"
#include "economy/inbox/InboxManager.h"
#include "economy/lives/BuyLivesMenuPopup.h"
#include "economy/lives/LivesDestroyer.h"
#include "economy/rooms/ItemInventory.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "level/Boosters.h"
#include "level/CurrentLevel.h"
#include "level/avatar/AvatarAnimations.h"
#include "level/flow/GameFSM.h"
#include "level/panels/LoseOfferPanel.h"
#include "level/panels/UnlockComboPanel.h"
#include "rooms/characters/CharacterManager.h"
#include "save/SaveKeys.h"
#include "save/SaveManager.h"
#include "scenes/GameContext.h"
#include "services/analytics/AnalyticManager.h"
#include "services/audio/MusicManager.h"

namespace {

// One streak grows while the other returns to 0: a loss after three wins leaves a win streak of 0
// and adds one to the losses.
void RecordResult(bool hasWon) {
    (hasWon ? SaveKeys::WinStreak : SaveKeys::LoseStreak).Increment();
    (hasWon ? SaveKeys::LoseStreak : SaveKeys::WinStreak).SetValue(0);
    SaveKeys::HasFailedLastLevelPlayed.SetValue(!hasWon);
}

// Starts from the camera's present size. The callback holds its own reference to the camera,
// because it runs after this function has returned.
void Zoom(const Ref<Camera>& camera, float size, float seconds) {
    Tween::On(camera->Object(), seconds)
        .Value(camera->orthographicSize, size, [camera](float value) { camera->orthographicSize = value; })
        .Eased(Ease::InOutSine);
}

}  // namespace

void GameStateWin::Describe(TypeBuilder<GameStateWin>& type) {
    type.Field("gameStatePanel", &GameStateWin::gameStatePanel);
    type.Field("gameCamera", &GameStateWin::gameCamera);
    type.Field("backgroundCamera", &GameStateWin::backgroundCamera);
    type.Field("zoomInTime", &GameStateWin::zoomInTime);
    type.Field("zoomTargetY", &GameStateWin::zoomTargetY);
    type.Field("zoomTargetSize", &GameStateWin::zoomTargetSize);
    type.Field("characterPlace", &GameStateWin::characterPlace);
    type.Field("zoomGameTargetSize", &GameStateWin::zoomGameTargetSize);
}

void GameStateWin::Enter() {
    RecordResult(true);
    AnalyticManager::Instance()->WinGame(CurrentLevel::MovesLeft());
    gameStatePanel->SetActive(true);
    ZoomIn();
}

void GameStateWin::ZoomIn() const {
    Vec3 target = backgroundCamera->Object().Position();
    target.y = zoomTargetY;
    // Without a character the camera keeps its x and only the height and size change.
    if (const Ref<AvatarAnimations> character = AvatarAnimations::Instance()) {
        // Size times aspect is half the width of the view. At size 2.4 and 16:9 that is about
        // 4.27, so a place of 0.55 leaves the character about 2.35 to the right of the centre. The
        // target size is used, not the present one, so that this holds when the zoom ends.
        target.x = character->Object().Position().x - characterPlace * zoomTargetSize * backgroundCamera->Aspect();
    }
    Tween::On(backgroundCamera->Object(), zoomInTime).Position(target).Eased(Ease::InOutSine);
    Zoom(backgroundCamera, zoomTargetSize, zoomInTime);
    Zoom(gameCamera, zoomGameTargetSize, zoomInTime);
}

void GameStateUnlockCombo::Describe(TypeBuilder<GameStateUnlockCombo>& type) {
    type.Field("unlockComboPanel", &GameStateUnlockCombo::unlockComboPanel);
    type.Field("fanfareCandrel", &GameStateUnlockCombo::fanfareCandrel);
}

void GameStateUnlockCombo::Enter() {
    // Subscribed before anything else, so that it is in place when the castle is requested below.
    GameContext::Instance()->SceneLoadingEvent.Subscribe(this, &GameStateUnlockCombo::HideCandrel);
    for (const Boosters::Kind kind : Boosters::all) {
        // The level must match exactly, and the first match ends the search, so one booster at
        // most is presented per visit.
        if (GameManager::Instance()->Level() != Boosters::UnlockLevel(kind)) continue;
        unlockComboPanel->Object().SetActive(true);
        unlockComboPanel->InitializePowerup(kind, Boosters::StartingStock(kind));
        return;
    }
    GameManager::Instance()->ReLoadCastleScene();
}

void GameStateUnlockCombo::HideCandrel() {
    // Makes this a one-time handler, so a later scene load does not call it again.
    GameContext::Instance()->SceneLoadingEvent.UnsubscribeAll(this);
    if (fanfareCandrel) fanfareCandrel->SetActive(false);
}

void GameStateLoseOffer::Describe(TypeBuilder<GameStateLoseOffer>& type) {
    type.Field("gameStatePanel", &GameStateLoseOffer::gameStatePanel);
}

void GameStateLoseOffer::Enter() {
    // With no limit on moves, more of them would not help, and with no prices there is nothing to
    // offer. The music is started here because the losing state does not start it.
    if (!CurrentLevel::MoveLimit() || GameManager::Instance()->OutOfMovesPriceList().empty()) {
        MusicManager::Instance()->PlayGameEndMusic(false);
        GameFSM::Enter(&GameFSM::loseState);
        return;
    }
    // Counts only the offers that are shown, so the first passes 1 and the second 2.
    gameStatePanel->SetTimesLost(++timesLost);
    gameStatePanel->Object().SetActive(true);
}

void GameStateLose::Describe(TypeBuilder<GameStateLose>& type) {
    type.Field("gameStatePanel", &GameStateLose::gameStatePanel);
}

void GameStateLose::Enter() {
    RecordResult(false);
    AnalyticManager::Instance()->LoseGame(CurrentLevel::Goals().CalculateObjectiveProgress());
    gameStatePanel->SetActive(true);
}

void GameStateRetry::Describe(TypeBuilder<GameStateRetry>& type) {
    type.Field("livesDestroyer", &GameStateRetry::livesDestroyer);
}

void GameStateRetry::Enter() {
    // One pays for the attempt that has failed, and one for the next.
    constexpr int livesNeeded = 2;
    // With one life left the popup appears, nothing is taken and no scene is loaded. With two, one
    // is taken and the next attempt starts with the other.
    if (LivesDestroyer::Lives() < livesNeeded) {
        ShowBuyLivesPopup();
        return;
    }
    // If no life can be taken, the level still loads again, at no cost.
    if (livesDestroyer->CanDestroyLife()) livesDestroyer->DestroyLife();
    GameManager::Instance()->LoadGameScene();
}

void GameStateQuit::Describe(TypeBuilder<GameStateQuit>& type) {
    type.Field("livesDestroyer", &GameStateQuit::livesDestroyer);
}

void GameStateQuit::Enter() {
    if (livesDestroyer->CanDestroyLife()) LoseLife();
    SaveKeys::NumLevelsAbandoned.Increment();
    AnalyticManager::Instance()->QuitGame(CurrentLevel::MovesLeft(),
                                          CurrentLevel::Goals().CalculateObjectiveProgress());
    // Quitting clears the mark of a failed level and leaves both streaks as they were.
    SaveKeys::HasFailedLastLevelPlayed.SetValue(false);
    GameManager::Instance()->ReLoadCastleScene();
}

void GameStateQuit::LoseLife() const {
    // The life goes first, because the branch below depends on what is left. From 1 to 0 it
    // prepares the item hint and the inbox check; from 3 to 2 it queues the characters' reaction
    // to losing.
    livesDestroyer->DestroyLife();
    LivesDestroyer::RetryLivesCheck();
    if (LivesDestroyer::Lives() == 0) {
        ItemInventory::CalculateItemHintToShow();
        InboxManager::Instance()->RegisterCheckShowInbox();
    } else {
        CharacterManager::Instance()->AddEvent(CharacterEventType::LOSE);
    }
}

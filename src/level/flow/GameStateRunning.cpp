/*
 * Ties a level in play together through events: Enter places boosters, opens input and subscribes,
 * the handlers react to the board, and Exit drops the subscriptions. A win fades out to the win
 * state, while a loss, or a board that keeps failing to shuffle, leads to the lose offer. The
 * waits that lead out share one handle, ending, so a result announced by the board can cancel a
 * pending dead-board loss. The state can be entered again after an offer, so Enter resets what the
 * last round left behind.
 */
#include "level/flow/GameStateRunning.h"

#include "board/input/BoardPieceTouchController.h"
#include "board/input/TileSwitchInput.h"
#include "board/moves/BoardShuffleController.h"
#include "config/SonvardEvents.h"
#include "core/events/BehaviourExtensions.h"
#include "economy/lives/LivesDestroyer.h"
#include "economy/lives/LivesSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/particles/ParticleSystem.h"
#include "level/CurrentLevel.h"
#include "level/avatar/AvatarAnimations.h"
#include "level/flow/GameFSM.h"
#include "level/panels/GameQuitPopup.h"
#include "localisation/labels/LocalizationGlyphane.h"
#include "services/analytics/AnalyticManager.h"
#include "services/audio/MusicManager.h"

void GameStateRunning::Describe(TypeBuilder<GameStateRunning>& type) {
    type.Field("gameQuitPopup", &GameStateRunning::gameQuitPopup);
    type.Field("gamePausePanel", &GameStateRunning::gamePausePanel);
    type.Field("livesDestroyer", &GameStateRunning::livesDestroyer);
    type.Field("reshufflePanel", &GameStateRunning::reshufflePanel);
    type.Field("effectEndGamePrefab", &GameStateRunning::effectEndGamePrefab);
    type.Field("levelCompletedBanner", &GameStateRunning::levelCompletedBanner);
    type.Field("celebrationPrefab", &GameStateRunning::celebrationPrefab);
    type.Field("comboAppearVFX", &GameStateRunning::comboAppearVFX);
    type.Field("uiHudAnimator", &GameStateRunning::uiHudAnimator);
    type.Field("boardFade", &GameStateRunning::boardFade);
    type.Field("maxReshuffleTries", &GameStateRunning::maxReshuffleTries);
    type.Field("levelCompletedBannerTime", &GameStateRunning::levelCompletedBannerTime);
    type.Field("winStateTransitionTime", &GameStateRunning::winStateTransitionTime);
}

void GameStateRunning::BoardPieceTouchControllerEnabled(bool isEnabled) {
    for (const auto& controller : FindComponents<BoardPieceTouchController>()) controller->SetEnabled(isEnabled);
}

void GameStateRunning::Enter() {
    OnEnter.Raise();
    // This must come before the direct call below: if no booster waits, that call removes the
    // subscription again, and in the other order the handler would stay on.
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &GameStateRunning::InitializePowerups);
    InitializePowerups();

    MusicManager::Instance()->PlayGameMusic();
    gameFinished = false;
    // Read once per entry, so the value holds even if the unlimited lives run out during play.
    isInfiniteLivesEnabled = LivesSystem::HandlerInstance()->IsUnlimitedLives();
    CurrentLevel::Logic().SetIsGameOver(false);
    TileSwitchInput::Instance()->EnableInput();
    // Moves bought on a dead board are of no use without it.
    if (std::exchange(reshufleTries, 0) >= maxReshuffleTries) ResumeShuffler();

    Subscribe();
    AndroidBackButtonManager::Instance()->Add(this);
    AnalyticManager::Instance()->LogPageView(AnalyticManager::Location::InLevel);
}

void GameStateRunning::Exit() {
    ending.Stop();
    Unsubscribe();
    // The manager may be gone by the time the state is left, and asking for its instance is
    // avoided then.
    if (AndroidBackButtonManager::Exists()) AndroidBackButtonManager::Instance()->Remove(this);
    // The board plays on under the pause panel, and may end the level there.
    if (!Scenes::IsUnloading()) HidePausePopUp();
}

void GameStateRunning::Subscribe() {
    // Kept for the whole stay, so that OnLoseFinished and Unsubscribe work with the same character
    // that was subscribed to here.
    character = AvatarAnimations::Instance();
    if (character) {
        character->OnLoseAnimationFinished.Subscribe(this, &GameStateRunning::OnLoseAnimationFinished);
        character->OnCascade.Subscribe(this, &GameStateRunning::OnCascade);
    }

    Match3BoardGameLogic& logic = CurrentLevel::Logic();
    logic.OnLosePending.OnEventRaised.Subscribe(this, &GameStateRunning::OnGameEndPending);
    logic.OnWinPending.OnEventRaised.Subscribe(this, &GameStateRunning::OnGameEndPending);
    logic.OnWinFinished.OnEventRaised.Subscribe(this, &GameStateRunning::OnWinFinished);
    logic.OnLoseFinished.OnEventRaised.Subscribe(this, &GameStateRunning::OnLoseFinished);
    // Even the lambda is registered under this, which is how UnsubscribeAll(this) finds it later.
    logic.OnFreeFall.OnEventRaised.Subscribe(this, [] { Sound::Post(GameConstants::SonvardEvents::PanelInSfx); });

    BoardShuffleController& shuffler = *BoardShuffleController::Instance();
    shuffler.OnReshuffleRequired.OnEventRaised.Subscribe(this, &GameStateRunning::OnReshuffleRequired);
    shuffler.OnReshuffleFinished.OnEventRaised.Subscribe(this, &GameStateRunning::OnReshuffleFinished);
    BoardShuffleController::OnBoardShuffleWithMatch.Subscribe(this, &GameStateRunning::OnBoardShuffleWithMatch);
    Match3Tile::OnAnyTileDestroyed.Subscribe(this, &GameStateRunning::ResumeShuffler);
    GameFSM::Instance()->OnAppPaused.Subscribe(this, &GameStateRunning::OnAppPause);
}

// Objects are checked before use, since some may already be gone on exit; the static events need
// no such check. OnPostStableBoard is dropped here too, although Enter added it.
void GameStateRunning::Unsubscribe() {
    if (character) {
        character->OnLoseAnimationFinished.UnsubscribeAll(this);
        character->OnCascade.UnsubscribeAll(this);
    }
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        for (GameObjectEvent* event : {&logic->OnLosePending, &logic->OnWinPending, &logic->OnWinFinished,
                                       &logic->OnLoseFinished, &logic->OnFreeFall}) {
            event->OnEventRaised.UnsubscribeAll(this);
        }
    }
    if (const Ref<BoardShuffleController> shuffler = BoardShuffleController::Instance()) {
        shuffler->OnReshuffleRequired.OnEventRaised.UnsubscribeAll(this);
        shuffler->OnReshuffleFinished.OnEventRaised.UnsubscribeAll(this);
    }
    if (const Ref<GameFSM> flow = GameFSM::Instance()) flow->OnAppPaused.UnsubscribeAll(this);
    BoardShuffleController::OnBoardShuffleWithMatch.UnsubscribeAll(this);
    Match3Tile::OnAnyTileDestroyed.UnsubscribeAll(this);
    Match3BoardGameLogic::OnPostStableBoard.UnsubscribeAll(this);
}

void GameStateRunning::InitializePowerups() {
    for (const Ref<NormalTile>& tile : CurrentLevel::Logic().powerups.AddPowerUps()) {
        Instantiate(comboAppearVFX, {.position = tile->WorldPosition()});
    }
    const PowerupSelection& waiting = CurrentLevel::Boosters();
    // With one bomb still waiting the sum is 1, the subscription stays, and placement is tried
    // again at the next stable board. At 0 the reset ends the retries.
    if (waiting.powerColorBomb + waiting.powerDirectional + waiting.powerBomb == 0) ResetPowerupState();
}

// Also ends the retries of InitializePowerups, so boosters that still wait are not placed by this
// state until it is entered again.
void GameStateRunning::ResetPowerupState() {
    PowerupSelection& selection = CurrentLevel::Boosters();
    selection.powerDirectionalColor1 = TileColorType::None;
    selection.powerDirectionalColor2 = TileColorType::None;
    selection.powerBombColor = TileColorType::None;
    selection.powerupArrangement = PowerupArrangement::Random;
    CurrentLevel::Logic().powerups.ClearTutorialTiles();
    Match3BoardGameLogic::OnPostStableBoard.UnsubscribeAll(this);
}

void GameStateRunning::OnGameEndPending() {
    // The board has reached a result of its own, so a dead-board loss that is still counting down
    // must not override it.
    ending.Stop();
    // Only the first report closes input. The flag also keeps OnBoardShuffleWithMatch from
    // starting a loss once an end is pending.
    if (!std::exchange(gameFinished, true)) TileSwitchInput::Instance()->DisableInput();
}

void GameStateRunning::OnWinFinished() { ending = fsm->StartRoutine(FadeOutToWin()); }

// The HUD leaves at half time: with the default of 2 seconds it slides out after 1, and the win
// state follows after 2.
Routine GameStateRunning::FadeOutToWin() {
    MusicManager::Instance()->PlayGameEndMusic(true);
    boardFade.Run(0, 1, winStateTransitionTime);
    co_await Seconds{winStateTransitionTime / 2};
    uiHudAnimator->SetTrigger("HudSlidesOut");
    co_await Seconds{winStateTransitionTime / 2};
    GameFSM::Enter(&GameFSM::winState);
}

// With a character present nothing happens here, and its OnLoseAnimationFinished event makes the
// move to the offer. Without one that event would never come, so the handler is called directly.
void GameStateRunning::OnLoseFinished() {
    if (!character) OnLoseAnimationFinished();
}

void GameStateRunning::OnLoseAnimationFinished() { GameFSM::Enter(&GameFSM::loseOfferState); }

void GameStateRunning::OnCascade() {
    constexpr int numParticles = 125;
    constexpr int numCheers = 10;
    celebrationPrefab->SetActive(true);
    celebrationPrefab->GetComponentInChildren<Animator>()->SetTrigger("appear");
    const Ref<ParticleSystem> particles = celebrationPrefab->GetComponentInChildren<ParticleSystem>();
    particles->Emit(numParticles);
    const std::string cheer = fmt::format("INGAME_CELEBRATION_{}", Random::Range(1, numCheers + 1));
    celebrationPrefab->GetComponentInChildren<LocalizationGlyphane>()->SetTextKey(cheer);

    // A new cascade restarts the time to hide. If the effect lasts 3 seconds and a second cascade
    // comes after 2, the celebration closes at 5 and not at 3.
    celebrationEnd.Stop();
    celebrationEnd =
        BehaviourExtensions::DoAfterSeconds(*fsm, particles->duration, [this] { celebrationPrefab->SetActive(false); });
}

void GameStateRunning::OnReshuffleRequired() {
    Sound::Post(GameConstants::SonvardEvents::ReshuffleSfx);
    reshufflePanel->SetActive(true);
}

void GameStateRunning::OnReshuffleFinished() { reshufflePanel->SetActive(false); }

// Counts failed shuffles in a row. With the default limit of 3, two failures and then a match
// bring the count back to 0, while a third failure goes on to the steps below.
void GameStateRunning::OnBoardShuffleWithMatch(bool hasMatch) {
    reshufleTries = hasMatch ? 0 : reshufleTries + 1;
    if (reshufleTries < maxReshuffleTries) return;

    // Further shuffling is held back until some tile is destroyed, since that changes the board
    // and may open a move.
    BoardShuffleController::Instance()->SetEnabled(false);
    Match3Tile::OnAnyTileDestroyed.Subscribe(this, &GameStateRunning::ResumeShuffler);
    // A loss already under way is not started twice, which would begin its grace time afresh.
    if (!gameFinished && !ending) ending = fsm->StartRoutine(LoseToDeadBoard());
}

// Leaves time for the board to be rescued. OnGameEndPending can stop this routine during either
// wait, through ending.
Routine GameStateRunning::LoseToDeadBoard() {
    constexpr float graceSeconds = 2;
    co_await Seconds{graceSeconds};
    // What a last hammer has set off may still win the level.
    Match3BoardGameLogic& logic = CurrentLevel::Logic();
    while (logic.IsCheckingStableBoard()) co_await NextFrame{};

    // The board has not reported this loss, so input is closed and the game marked as over here.
    // Enter undoes both if play resumes.
    TileSwitchInput::Instance()->DisableInput();
    logic.SetIsGameOver(true);
    GameFSM::Enter(&GameFSM::loseOfferState);
}

// Works once per subscription: the first destroyed tile switches the shuffler back on, and later
// ones no longer call this.
void GameStateRunning::ResumeShuffler() {
    Match3Tile::OnAnyTileDestroyed.UnsubscribeAll(this);
    BoardShuffleController::Instance()->SetEnabled(true);
}

// Coming back to the app leaves the panel open, and the player closes it.
void GameStateRunning::OnAppPause(bool isPaused) {
    if (isPaused) ShowPausePopUp();
}

void GameStateRunning::HandleOnButtonClicked() { showingPause ? HidePausePopUp() : ShowPausePopUp(); }

void GameStateRunning::ShowPausePopUp() {
    // A repeated request, such as the app pausing while the panel is open, neither plays the sound
    // nor opens the panel again.
    if (std::exchange(showingPause, true)) return;
    Sound::Post(GameConstants::SonvardEvents::PanelInSfx);
    gamePausePanel->SetActive(true);
}

void GameStateRunning::HidePausePopUp() {
    // Does nothing if the panel is closed, so Exit can call it without checking first.
    if (!std::exchange(showingPause, false)) return;
    Sound::Post(GameConstants::SonvardEvents::PanelOutSfx);
    gamePausePanel->SetActive(false);
}

// An open pause panel takes the press first. Once the game is over the press only makes its sound,
// so a quit cannot cut across the ending.
void GameStateRunning::OnBackPressed() {
    Sound::Post(GameConstants::SonvardEvents::PanelBackSfx);
    if (showingPause) {
        HidePausePopUp();
    } else if (!CurrentLevel::Logic().IsGameOver()) {
        QuitGame();
    }
}

void GameStateRunning::QuitGame() const {
    if (livesDestroyer->CanDestroyLife()) {
        gameQuitPopup->Object().SetActive(true);
    } else {
        GameFSM::Enter(&GameFSM::quitState);
    }
}

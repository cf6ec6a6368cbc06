/*
 * Carries a level from loading to play through three states, each entering the next. The first
 * turns back to the castle if no level is loaded; the second hides the board until Play is pressed
 * and then builds it; the third fades it in under the goals and starts the game. Waiting is done
 * in routines run by the state machine, and input stays closed until the running state opens it.
 */
#include "level/flow/StartStates.h"

#include "board/input/TileSwitchInput.h"
#include "board/view/BoardHolesMaskBehavior.h"
#include "config/SaveFileKeys.h"
#include "economy/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "level/CurrentLevel.h"
#include "level/flow/GameFSM.h"
#include "level/hud/ObjectiveSlide.h"
#include "level/panels/ObjectivePanel.h"
#include "save/SaveKeys.h"
#include "save/SaveManager.h"
#include "scenes/GameContext.h"
#include "services/analytics/AnalyticManager.h"
#include "services/audio/MusicManager.h"
#include "ui/TutorialHooks.h"

void GameStateEnter::Enter() {
    if (!CurrentLevel::IsLoaded()) {
        GameManager::Instance()->ReLoadCastleScene();
        // Nothing below may run without a loaded level, as it works on that level's board.
        return;
    }
    MusicManager::Instance()->PlayGameMusic();
    CurrentLevel::Logic().boardRenderer->InitializeRandomGenericColors();
    // Each new attempt begins with the mark of an earlier failure removed.
    SaveKeys::HasFailedLastLevelPlayed.SetValue(false);
    GameFSM::Enter(&GameFSM::showObjective);
}

void GameStateShowObjective::Describe(TypeBuilder<GameStateShowObjective>& type) {
    type.Field("gameCamera", &GameStateShowObjective::gameCamera);
    type.Field("gameboardBgCamera", &GameStateShowObjective::gameboardBgCamera);
    type.Field("effectsCamera", &GameStateShowObjective::effectsCamera);
    type.Field("objectivePanel", &GameStateShowObjective::objectivePanel);
    type.Field("canvasGroup", &GameStateShowObjective::canvasGroup);
    type.Field("backgroundBoard", &GameStateShowObjective::backgroundBoard);
    type.Field("gameReadyBanner", &GameStateShowObjective::gameReadyBanner);
    type.Field("readyBannerTime", &GameStateShowObjective::readyBannerTime);
    type.Field("uiHudAnimator", &GameStateShowObjective::uiHudAnimator);
}

void GameStateShowObjective::Enter() {
    TileSwitchInput::Instance()->DisableInput();
    ShowBoard(false);
    // The panel waits for this event, so it does not open while the scene is still out of focus.
    GameContext::Instance()->SceneFocusEvent.Subscribe(this, &GameStateShowObjective::OnSceneFocus);
}

// Clears whatever is still subscribed, whether the state is left before focus, before Play or
// after both. Each owner is checked, as it may be gone first.
void GameStateShowObjective::Exit() {
    if (GameContext::Exists()) GameContext::Instance()->SceneFocusEvent.UnsubscribeAll(this);
    if (objectivePanel) objectivePanel->onPlayButton.UnsubscribeAll(this);
}

void GameStateShowObjective::OnSceneFocus() {
    // Makes the handler run once, so the panel cannot come back on a later focus.
    GameContext::Instance()->SceneFocusEvent.UnsubscribeAll(this);
    objectivePanel->Object().SetActive(true);
    objectivePanel->onPlayButton.Subscribe(this, &GameStateShowObjective::OnPlayButton);
}

void GameStateShowObjective::OnPlayButton() {
    objectivePanel->Object().SetActive(false);
    fsm->StartRoutine(GetReady());
}

Routine GameStateShowObjective::GetReady() {
    // The board must exist before it is shown and animated below, and the hidden cameras cover its
    // construction.
    CurrentLevel::Logic().InitComponent();
    gameReadyBanner->SetActive(true);
    co_await Seconds{readyBannerTime};

    gameReadyBanner->SetActive(false);
    ShowBoard(true);
    CurrentLevel::Logic().boardRenderer->ShowTilePieceStartAnim();
    uiHudAnimator->SetTrigger("HudSlidesIn");
    GameFSM::Enter(&GameFSM::preRunningState);
}

// Cameras, widgets and background switch together. The canvas group also stops being interactable,
// so it takes no presses while its alpha is 0.
void GameStateShowObjective::ShowBoard(bool isShown) const {
    gameCamera->SetEnabled(isShown);
    gameboardBgCamera->SetEnabled(isShown);
    effectsCamera->SetEnabled(isShown);
    canvasGroup->alpha = isShown ? 1.0f : 0.0f;
    canvasGroup->interactable = isShown;
    backgroundBoard->SetActive(isShown);
}

void GameStatePreRunning::Describe(TypeBuilder<GameStatePreRunning>& type) {
    type.Field("boardHolesMaskGenerator", &GameStatePreRunning::boardHolesMaskGenerator);
    type.Field("boardFade", &GameStatePreRunning::boardFade);
    type.Field("objectiveSlidePrefab", &GameStatePreRunning::objectiveSlidePrefab);
    type.Field("slideWaitTime", &GameStatePreRunning::slideWaitTime);
}

void GameStatePreRunning::Enter() {
    boardHolesMaskGenerator->InitComponent();
    // The handle is kept so that leaving the state stops the intro, which would otherwise still
    // start the game and change state later.
    intro = fsm->StartRoutine(PlayIntro());
}

Routine GameStatePreRunning::PlayIntro() {
    constexpr float fadeSeconds = 1;
    boardFade.Run(1, 0, fadeSeconds);
    const Ref<SceneObject> slide = Instantiate(objectiveSlidePrefab);
    slide->GetComponent<ObjectiveSlide>()->UpdateLabels();
    slide->GetComponentInChildren<Animator>()->SetTrigger("Slide");
    // Removal is scheduled before the wait, so the slide goes even if the routine is stopped
    // halfway.
    slide->DestroyAfter(slideWaitTime);
    co_await Seconds{slideWaitTime};

    // The fade needs 1 second and the default wait is 3; a wait set below 1 would cut the fade off
    // here.
    boardFade.SetEnabled(false);
    AnalyticManager::Instance()->StartGame();
    // The tutorial hears of levels in the default context only, and gets the number as text: level
    // 12 arrives as "12".
    if (const Ref<GameManager> game = GameManager::Instance();
        game->CurrentLevelContext() == GameManager::LevelContext::Default) {
        TutorialHooks::Current().OnTrigger(TriggerHookType::StartMatch3, {std::to_string(game->Level())});
    }
    CurrentLevel::Logic().StartGame();
    GameFSM::Enter(&GameFSM::runningState);
}

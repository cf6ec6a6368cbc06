/*
 * Holds the level back until the player is ready. Entry hides the board and waits for the scene to
 * gain focus, which opens the objective panel; its Play button then starts GetReady, which builds
 * the board behind a banner, reveals it and enters the pre-running state.
 */
#include "level/flow/GameStateShowObjective.h"

#include "board/input/TileSwitchInput.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "level/CurrentLevel.h"
#include "level/flow/GameFSM.h"
#include "level/panels/ObjectivePanel.h"
#include "scenes/GameContext.h"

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
    // Input stays closed through the intro as well, until the running state opens it.
    TileSwitchInput::Instance()->DisableInput();
    ShowBoard(false);
    GameContext::Instance()->SceneFocusEvent.Subscribe(this, &GameStateShowObjective::OnSceneFocus);
}

// The state may be left before focus or Play has come, so both subscriptions are cleared here.
void GameStateShowObjective::Exit() {
    if (GameContext::Exists()) GameContext::Instance()->SceneFocusEvent.UnsubscribeAll(this);
    if (objectivePanel) objectivePanel->onPlayButton.UnsubscribeAll(this);
}

void GameStateShowObjective::OnSceneFocus() {
    // Only the first focus counts; a later one would open the panel again and subscribe to its
    // button twice.
    GameContext::Instance()->SceneFocusEvent.UnsubscribeAll(this);
    objectivePanel->Object().SetActive(true);
    objectivePanel->onPlayButton.Subscribe(this, &GameStateShowObjective::OnPlayButton);
}

void GameStateShowObjective::OnPlayButton() {
    objectivePanel->Object().SetActive(false);
    fsm->StartRoutine(GetReady());
}

Routine GameStateShowObjective::GetReady() {
    // Built while the cameras are still off, so the player does not see it happen.
    CurrentLevel::Logic().InitComponent();
    gameReadyBanner->SetActive(true);
    co_await Seconds{readyBannerTime};

    gameReadyBanner->SetActive(false);
    ShowBoard(true);
    // Comes after ShowBoard, or the pieces would begin their animation unseen.
    CurrentLevel::Logic().boardRenderer->ShowTilePieceStartAnim();
    uiHudAnimator->SetTrigger("HudSlidesIn");
    GameFSM::Enter(&GameFSM::preRunningState);
}

void GameStateShowObjective::ShowBoard(bool isShown) const {
    gameCamera->SetEnabled(isShown);
    gameboardBgCamera->SetEnabled(isShown);
    effectsCamera->SetEnabled(isShown);
    canvasGroup->alpha = isShown ? 1.0f : 0.0f;
    canvasGroup->interactable = isShown;
    backgroundBoard->SetActive(isShown);
}

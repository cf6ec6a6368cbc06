/*
 * Passes the clicks of the pause button and the pause panel on to the running state of GameFSM.
 * Neither class keeps a paused flag of its own.
 */
#include "level/panels/GamePausePanel.h"

#include "config/SonvardEvents.h"
#include "engine/audio/Sound.h"
#include "level/flow/GameFSM.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/TutorialHooks.h"

REGISTER_TYPE(GamePauseButton, Component);
REGISTER_TYPE(GamePausePanel, Component);

void GamePauseButton::Describe(TypeBuilder<GamePauseButton>& type) {
    type.Method("PauseButton", &GamePauseButton::PauseButton);
}

void GamePauseButton::PauseButton() { GameFSM::Instance()->runningState.HandleOnButtonClicked(); }

void GamePausePanel::Describe(TypeBuilder<GamePausePanel>& type) {
    type.Method("OnResume", &GamePausePanel::OnResume);
    type.Method("OnClose", &GamePausePanel::OnClose);
    type.Method("OnExit", &GamePausePanel::OnExit);
}

void GamePausePanel::OnEnable() { AnalyticManager::Instance()->LogPageView(AnalyticManager::Location::PausePanel); }

// The same call as in PauseButton, so it is the running state that has to tell a pause from a
// resume.
void GamePausePanel::OnResume() { GameFSM::Instance()->runningState.HandleOnButtonClicked(); }

void GamePausePanel::OnClose() {
    Sound::Post(GameConstants::SonvardEvents::PanelOutSfx);
    OnResume();
}

// Closes as a resume does before it asks to quit, so the running state handles the click first and
// QuitGame second.
void GamePausePanel::OnExit() {
    OnClose();
    GameFSM::Instance()->runningState.QuitGame();
    // The tutorial is not done, and the next level finds the board as it was.
    TutorialHooks::Current().ForceFinish(false);
}

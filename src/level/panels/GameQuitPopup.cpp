/*
 * Asks for confirmation before a level is left, with the progress on its goals and a text that
 * depends on whether lives are unlimited. Activating the object runs OnEnable, which refreshes all
 * of this at each opening; an answer only deactivates the object and does not destroy it.
 */
#include "level/panels/GameQuitPopup.h"

#include "config/SonvardEvents.h"
#include "economy/lives/LivesSystem.h"
#include "engine/audio/Sound.h"
#include "level/flow/GameFSM.h"
#include "services/analytics/AnalyticManager.h"

REGISTER_TYPE(GameQuitPopup, Component);

void GameQuitPopup::Describe(TypeBuilder<GameQuitPopup>& type) {
    type.Field("objectivesRewardGroup", &GameQuitPopup::objectivesRewardGroup);
    type.Field("regularDescription", &GameQuitPopup::regularDescription);
    type.Field("infiniteLivesDescription", &GameQuitPopup::infiniteLivesDescription);
    type.Method("OnOk", &GameQuitPopup::OnOk);
    type.Method("OnCancel", &GameQuitPopup::OnCancel);
}

void GameQuitPopup::OnEnable() {
    objectivesRewardGroup->Show(true);
    // The event is static, so listeners need no reference to the popup.
    OnPauseMenuOpen.Raise();
    const bool areLivesUnlimited = LivesSystem::HandlerInstance()->IsUnlimitedLives();
    regularDescription->SetActive(!areLivesUnlimited);
    infiniteLivesDescription->SetActive(areLivesUnlimited);
    AndroidBackButtonManager::Instance()->Add(this);
    AnalyticManager::Instance()->LogPageView(AnalyticManager::Location::GameQuitPopup);
}

void GameQuitPopup::OnOk() {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    Object().SetActive(false);
    GameFSM::Enter(&GameFSM::quitState);
}

void GameQuitPopup::OnCancel() {
    Sound::Post(GameConstants::SonvardEvents::PanelOutSfx);
    Object().SetActive(false);
    // Undoes the Add in OnEnable, so that the back key no longer goes to a hidden popup.
    AndroidBackButtonManager::Instance()->Remove(this);
}

// Back counts as a no, and the level goes on.
void GameQuitPopup::OnBackPressed() {
    Sound::Post(GameConstants::SonvardEvents::PanelBackSfx);
    OnCancel();
}

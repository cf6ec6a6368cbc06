/*
 * Decides whether a lost level gets an offer of more moves or goes straight on to the lose state.
 */
#include "level/flow/GameStateLoseOffer.h"

#include "economy/GameManager.h"
#include "level/CurrentLevel.h"
#include "level/flow/GameFSM.h"
#include "level/panels/LoseOfferPanel.h"
#include "services/audio/MusicManager.h"

void GameStateLoseOffer::Describe(TypeBuilder<GameStateLoseOffer>& type) {
    type.Field("gameStatePanel", &GameStateLoseOffer::gameStatePanel);
}

void GameStateLoseOffer::Enter() {
    if (!CurrentLevel::MoveLimit() || GameManager::Instance()->OutOfMovesPriceList().empty()) {
        MusicManager::Instance()->PlayGameEndMusic(false);
        GameFSM::Enter(&GameFSM::loseState);
        return;
    }
    // The count goes up before it is passed, so the panel gets 1 on the first offer and 2 on the
    // second.
    gameStatePanel->SetTimesLost(++timesLost);
    gameStatePanel->Object().SetActive(true);
}

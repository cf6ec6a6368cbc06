/*
 * Closes a lost level: the result is recorded and the goal progress reported before the panel
 * supplied by the scene is switched on.
 */
#include "level/flow/GameStateLose.h"

#include "level/CurrentLevel.h"
#include "level/flow/GameFSM.h"
#include "services/analytics/AnalyticManager.h"

void GameStateLose::Describe(TypeBuilder<GameStateLose>& type) {
    type.Field("gameStatePanel", &GameStateLose::gameStatePanel);
}

void GameStateLose::Enter() {
    GameFSM::RecordResult(false);
    AnalyticManager::Instance()->LoseGame(CurrentLevel::Goals().CalculateObjectiveProgress());
    gameStatePanel->SetActive(true);
}

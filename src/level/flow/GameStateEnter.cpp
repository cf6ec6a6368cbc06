/*
 * Sends the player back to the castle if no level is loaded; otherwise starts the music, prepares
 * the board's random colours, clears the failure mark and goes on to the objective.
 */
#include "level/flow/GameStateEnter.h"

#include "economy/GameManager.h"
#include "level/CurrentLevel.h"
#include "level/flow/GameFSM.h"
#include "save/SaveKeys.h"
#include "services/audio/MusicManager.h"

void GameStateEnter::Enter() {
    if (!CurrentLevel::IsLoaded()) {
        GameManager::Instance()->ReLoadCastleScene();
        return;
    }
    MusicManager::Instance()->PlayGameMusic();
    CurrentLevel::Logic().boardRenderer->InitializeRandomGenericColors();
    SaveKeys::HasFailedLastLevelPlayed.SetValue(false);
    GameFSM::Enter(&GameFSM::showObjective);
}

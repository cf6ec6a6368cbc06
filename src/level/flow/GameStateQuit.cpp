/*
 * Charges for an abandoned level, counts and reports it, and then loads the castle. LoseLife also
 * prepares what the player meets there, depending on the lives left.
 */
#include "level/flow/GameStateQuit.h"

#include "economy/GameManager.h"
#include "economy/inbox/InboxManager.h"
#include "economy/lives/LivesDestroyer.h"
#include "economy/rooms/ItemInventory.h"
#include "level/CurrentLevel.h"
#include "rooms/characters/CharacterManager.h"
#include "save/SaveKeys.h"
#include "services/analytics/AnalyticManager.h"

void GameStateQuit::Describe(TypeBuilder<GameStateQuit>& type) {
    type.Field("livesDestroyer", &GameStateQuit::livesDestroyer);
}

void GameStateQuit::Enter() {
    if (livesDestroyer->CanDestroyLife()) LoseLife();
    SaveKeys::NumLevelsAbandoned.Increment();
    AnalyticManager::Instance()->QuitGame(CurrentLevel::MovesLeft(),
                                          CurrentLevel::Goals().CalculateObjectiveProgress());
    // An abandoned level is not remembered as a failed one.
    SaveKeys::HasFailedLastLevelPlayed.SetValue(false);
    GameManager::Instance()->ReLoadCastleScene();
}

void GameStateQuit::LoseLife() const {
    livesDestroyer->DestroyLife();
    LivesDestroyer::RetryLivesCheck();
    // The count is read after the life has been taken, so quitting on the last life leads to the
    // item hint and the inbox check, and the characters get no LOSE event.
    if (LivesDestroyer::Lives() == 0) {
        ItemInventory::CalculateItemHintToShow();
        InboxManager::Instance()->RegisterCheckShowInbox();
    } else {
        CharacterManager::Instance()->AddEvent(CharacterEventType::LOSE);
    }
}

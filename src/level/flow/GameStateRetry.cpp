#include "level/flow/GameStateRetry.h"

#include "economy/GameManager.h"
#include "economy/lives/BuyLivesMenuPopup.h"
#include "economy/lives/LivesDestroyer.h"

void GameStateRetry::Describe(TypeBuilder<GameStateRetry>& type) {
    type.Field("livesDestroyer", &GameStateRetry::livesDestroyer);
}

void GameStateRetry::Enter() {
    // One pays for the attempt that has failed, and one for the next.
    constexpr int livesNeeded = 2;
    if (LivesDestroyer::Lives() < livesNeeded) {
        ShowBuyLivesPopup();
        return;
    }
    if (livesDestroyer->CanDestroyLife()) livesDestroyer->DestroyLife();
    GameManager::Instance()->LoadGameScene();
}

/*
 * Looks for a booster whose unlock level equals the player's level and shows it with its starting
 * stock, or reloads the castle scene if none matches.
 */
#include "level/flow/GameStateUnlockCombo.h"

#include "economy/GameManager.h"
#include "level/Boosters.h"
#include "level/panels/UnlockComboPanel.h"
#include "scenes/GameContext.h"

void GameStateUnlockCombo::Describe(TypeBuilder<GameStateUnlockCombo>& type) {
    type.Field("unlockComboPanel", &GameStateUnlockCombo::unlockComboPanel);
    type.Field("fanfareCandrel", &GameStateUnlockCombo::fanfareCandrel);
}

void GameStateUnlockCombo::Enter() {
    // Subscribed ahead of the search, because the search may itself end in a scene load.
    GameContext::Instance()->SceneLoadingEvent.Subscribe(this, &GameStateUnlockCombo::HideCandrel);
    for (const Boosters::Kind kind : Boosters::all) {
        if (GameManager::Instance()->Level() != Boosters::UnlockLevel(kind)) continue;
        unlockComboPanel->Object().SetActive(true);
        unlockComboPanel->InitializePowerup(kind, Boosters::StartingStock(kind));
        // The first match ends the search, so one booster is presented even if two share a level.
        return;
    }
    GameManager::Instance()->ReLoadCastleScene();
}

void GameStateUnlockCombo::HideCandrel() {
    GameContext::Instance()->SceneLoadingEvent.UnsubscribeAll(this);
    if (fanfareCandrel) fanfareCandrel->SetActive(false);
}

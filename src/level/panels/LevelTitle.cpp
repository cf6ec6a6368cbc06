/*
 * Tests the game's level context once and lets the shown layout, the hidden one and the label to
 * write all follow from that answer.
 */
#include "level/panels/LevelTitle.h"

#include "economy/GameManager.h"

void ShowLevelTitle(const Ref<SceneObject>& defaultUI, const Ref<Label>& defaultTitle, const Ref<SceneObject>& eventUI,
                    const Ref<Label>& eventTitle) {
    const Ref<GameManager> game = GameManager::Instance();
    const bool event = game->CurrentLevelContext() == GameManager::LevelContext::Event;
    eventUI->SetActive(event);
    defaultUI->SetActive(!event);
    (event ? eventTitle : defaultTitle)->SetText(game->GetLevelName());
}

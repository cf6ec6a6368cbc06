/*
 * Draws a column of buttons down the right side of the screen for trying out effects on the board.
 * One button has the game logic look for matches and destroy those found; the others create
 * effects from templates and remove them. The effects made here are held in effectInstances, which
 * OnGUI clears of vanished objects before listing them.
 */
#include "devtools/tools/EffectsDemoManager.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "devtools/tools/DemoArea.h"
#include "engine/Engine.h"

REGISTER_TYPE(EffectsDemoManager, GuiComponent);

void EffectsDemoManager::Describe(TypeBuilder<EffectsDemoManager>& type) {
    type.Field("gameLogic", &EffectsDemoManager::gameLogic)
        .Field("guiWidth", &EffectsDemoManager::guiWidth)
        .Field("buttonsHeight", &EffectsDemoManager::buttonsHeight)
        .Field("effectsPrefabs", &EffectsDemoManager::effectsPrefabs);
}

void EffectsDemoManager::AddEffect(const std::string& effectTemplate) {
    const Ref<SceneObject> effect = Instantiate(effectTemplate);
    if (!effect) return;
    // A template may be stored switched off, and its instance would then not show.
    if (!effect->IsActiveSelf()) effect->SetActive(true);
    const std::string& name = effect->Name();
    // Cuts the name at the clone mark, so "Spark(Clone)" is listed as "Spark". A name without the
    // mark is kept.
    if (const std::size_t clone = name.find("(Clone)"); clone != std::string::npos)
        effect->SetName(name.substr(0, clone));
    effectInstances.push_back(effect);
}

void EffectsDemoManager::OnGUI() {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    ImGui::SetNextWindowPos({w - guiWidth, 0});
    ImGui::SetNextWindowSize({guiWidth, h});
    ImGui::Begin("###effectsdemo", nullptr, demoAreaFlags);
    const ImVec2 size{-1, buttonsHeight};
    // The button stands first in the condition so that it is drawn even with no game logic set.
    // Matches are destroyed only if the search has just found some.
    if (ImGui::Button("MatchesCheck", size) && gameLogic && gameLogic->matchesFinder.FindMatches())
        gameLogic->DestroyLastFoundMatches();
    if (!showEffects) {
        if (ImGui::Button("Show effects", size)) showEffects = true;
    } else {
        ImGui::BeginChild("effects");
        if (ImGui::Button("Hide effects", size)) showEffects = false;
        for (const std::string& effect : effectsPrefabs)
            if (ImGui::Button(effect.c_str(), size)) AddEffect(effect);
        ImGui::Dummy({0, 10});
        if (ImGui::Button("Clear All", size)) {
            for (const Ref<SceneObject>& effect : effectInstances)
                if (effect) effect->Destroy();
            effectInstances.clear();
        }
        // Effects can also be destroyed from outside this panel; their empty references go first,
        // because the loop below calls Name() on each one.
        std::erase_if(effectInstances, [](const Ref<SceneObject>& effect) { return !effect; });
        // Loops over a copy, since the button's handler erases from the list itself.
        for (const Ref<SceneObject>& effect : std::vector(effectInstances)) {
            // Two effects from one template have the same label, so the object's address keeps
            // their button IDs apart.
            ImGui::PushID(effect.Peek());
            if (ImGui::Button(("Destroy: " + effect->Name()).c_str(), size)) {
                std::erase(effectInstances, effect);
                effect->Destroy();
            }
            ImGui::PopID();
        }
        ImGui::EndChild();
    }
    ImGui::End();
}

#pragma once

#include "engine/gui/ImmediateGui.h"

class Match3BoardGameLogic;

/// The developers' effects bed: checks the board for runs, and puts effect templates into the scene and takes them out.
class EffectsDemoManager : public GuiComponent {
public:
    static void Describe(TypeBuilder<EffectsDemoManager>& type);
    void OnGUI() override;
    void AddEffect(const std::string& effectTemplate);
    const std::vector<Ref<SceneObject>>& Effects() const { return effectInstances; }

    Ref<Match3BoardGameLogic> gameLogic;
    float guiWidth = 220;
    float buttonsHeight = 45;
    std::vector<std::string> effectsPrefabs;
    bool showEffects = false;

private:
    std::vector<Ref<SceneObject>> effectInstances;
};

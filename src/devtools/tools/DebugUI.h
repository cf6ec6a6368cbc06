#pragma once

#include "engine/world/Component.h"

/// Hides a debug object in a production build.
class DebugUI : public Component {
public:
    static void Describe(TypeBuilder<DebugUI>& type);
    void HandleVisibility();

    Ref<SceneObject> debugObject;

private:
    void OnWake() override { HandleVisibility(); }
    void OnStart() override { HandleVisibility(); }
};

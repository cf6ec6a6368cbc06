#pragma once

#include "core/singletons/VantleSingleton.h"
#include "engine/gui/ImmediateGui.h"

/// A switchboard of debug GUIs: it lists the components that describe an "OnDebugGUI" method, and hands the screen to
/// the one picked; a touch of four fingers brings the list back.
class DebugGUIManager : public VantleSingleton<DebugGUIManager> {
public:
    static void Describe(TypeBuilder<DebugGUIManager>& type);

    void RegisterGUI(const Ref<Component>& provider);
    void UnregisterGUI(const Ref<Component>& provider);
    bool SwitchGUIEnableState();
    void CollectAllDebugGUIs();
    void HandleKeyboardInput();
    const std::vector<Ref<Component>>& Providers() const { return registeredComponents; }
    bool IsMainGUIVisible() const { return isMainGUIVisible; }
    const Ref<Component>& ActiveGUIBehavior() const { return activeGUIBehavior; }
    void Activate(const Ref<Component>& provider);
    /// The manager's share of the frame's GUI pass.
    void DrawGUI();

    bool dontDestroy = false;
    float minWindowWidth = 200;
    float maxWindowWidthFactor = 0.3f;
    float maxWindowHeightFactor = 0.75f;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    std::vector<Ref<Component>> registeredComponents;
    Ref<Component> activeGUIBehavior;
    bool isMainGUIVisible = false;
    int lastTouchCount = 0;
    Rect mgrWindowRect;
};

/// Draws the manager in the GUI pass; it comes with the manager.
class DebugGUIManagerPass : public GuiComponent {
public:
    void OnGUI() override;
};

#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "engine/widgets/Button.h"
#include "services/platform/AndroidBackButtonManager.h"
#include "ui/flow/FlowButton.h"

class BellButton;
class FurnitureEditorGizmoV2;
class ThoughtBubbleController;

/// The room screen: its buttons, the way into a level, and what the other room components need of the screen.
class RoomManager : public SingletonBehaviour<RoomManager>, public IBackStackItem {
public:
    static void Describe(TypeBuilder<RoomManager>& type);

    /// Starts the player's level, unless none is left or there is no life to play it with.
    void GoToGame();
    void OnBackPressed() override;

    /// The second switches on again exactly what the first has switched off.
    void DisableAllUIButtons();
    void ReEnableUIButtons();
    void DisableShopButton() { SetShopButtonUsable(false); }
    void EnableShopButton() { SetShopButtonUsable(true); }
    void HandleGemShopActiveState();
    void EnableFrost() { ShowFrost(true); }
    void DisableFrost() { ShowFrost(false); }

    void SetupFlowButtons();
    const std::vector<Ref<FlowButton>>& FlowButtons() const { return flowButtons; }

    const Ref<SceneObject>& EditorCanvas() const { return editorCanvas; }
    FurnitureEditorGizmoV2& EditorGizmo() const { return *editorGizmo; }

    /// Stands in for an item whose own template cannot be found.
    Ref<SceneObject> defaultItemPrefab;
    // For the characters.
    Ref<SceneObject> speechBubbleGameObject;
    Ref<ThoughtBubbleController> thoughtBubbleController;
    Ref<BellButton> bellButton;

private:
    void OnSingletonAwake() override;
    void AddFlowButton(const Ref<FlowButton>& button) { flowButtons.push_back(button); }
    void SetShopButtonUsable(bool isUsable);
    void ShowFrost(bool isShown);

    Ref<SceneObject> editorCanvas;
    // A screen may lack any of these three.
    Ref<Button> shopButton;
    Ref<Button> gemButton;
    Ref<SceneObject> frostImage;

    Ref<FurnitureEditorGizmoV2> editorGizmo;
    std::vector<Ref<Button>> uiButtons;
    std::vector<Ref<Button>> disabledButtons;
    std::vector<Ref<FlowButton>> flowButtons;
};

#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "engine/widgets/Button.h"
#include "services/platform/AndroidBackButtonManager.h"
#include "ui/flow/FlowButton.h"

/// The room screen: its buttons, the way into a level, and what the other room components need of the screen.
class RoomManager : public SingletonBehaviour<RoomManager>, public IBackStackItem {
public:
    static void Describe(TypeBuilder<RoomManager>& type);

    /// Raised where the focus on an edited item must end: at Play and on a change of room.
    static inline Event<> OnLeavingItemFocus;

    /// Starts the player's level, unless none is left or there is no life to play it with.
    void GoToGame();
    /// Past the last level: Growlen's challenge.
    void GrowlenModeButtonClicked();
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

    /// Carries the furniture editor's gizmo.
    const Ref<SceneObject>& EditorCanvas() const { return editorCanvas; }

    /// Stands in for an item whose own template cannot be found.
    const Ref<SceneObject>& DefaultItemPrefab() const { return defaultItemPrefab; }
    // For the characters: the bubbles and the bell of the screen.
    const Ref<SceneObject>& SpeechBubbleGameObject() const { return speechBubbleGameObject; }
    const Ref<SceneObject>& ThoughtBubbleController() const { return thoughtBubbleController; }
    const Ref<SceneObject>& BellButton() const { return bellButton; }

private:
    void OnSingletonAwake() override;
    void AddFlowButton(const Ref<FlowButton>& button) { flowButtons.push_back(button); }
    void SetShopButtonUsable(bool isUsable);
    void ShowFrost(bool isShown);

    Ref<SceneObject> defaultItemPrefab;
    Ref<SceneObject> speechBubbleGameObject;
    Ref<SceneObject> thoughtBubbleController;
    Ref<SceneObject> bellButton;
    Ref<SceneObject> editorCanvas;
    // A screen may lack any of these three.
    Ref<Button> shopButton;
    Ref<Button> gemButton;
    Ref<SceneObject> frostImage;

    std::vector<Ref<Button>> uiButtons;
    std::vector<Ref<Button>> disabledButtons;
    std::vector<Ref<FlowButton>> flowButtons;
};

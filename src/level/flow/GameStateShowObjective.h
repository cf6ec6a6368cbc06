#pragma once

#include "core/fsm/FSM.h"

class Animator;
class Camera;
class CanvasGroup;
class ObjectivePanel;

/// Keeps the board hidden behind the objective panel, and builds it once the player presses Play.
class GameStateShowObjective : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStateShowObjective>& type);

    void Enter() override;
    void Exit() override;

private:
    void OnSceneFocus();
    void OnPlayButton();
    Routine GetReady();
    void ShowBoard(bool isShown) const;

    Ref<Camera> gameCamera;
    Ref<Camera> gameboardBgCamera;
    Ref<Camera> effectsCamera;
    Ref<ObjectivePanel> objectivePanel;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> backgroundBoard;
    Ref<SceneObject> gameReadyBanner;
    float readyBannerTime = 1;
    Ref<Animator> uiHudAnimator;
};

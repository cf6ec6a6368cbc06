#pragma once

#include "core/fsm/FSM.h"
#include "level/flow/BoardFade.h"

class Animator;
class BoardHolesMaskBehavior;
class CanvasGroup;
class ObjectivePanel;

/// Starts the music and draws the level's colours; a level that the board has refused ends here.
class GameStateEnter : public FSM::State {
public:
    void Enter() override;
};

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

/// Fades the board in under a slide of the goals, and then starts it.
class GameStatePreRunning : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStatePreRunning>& type);

    void Enter() override;
    void Exit() override { intro.Stop(); }

private:
    Routine PlayIntro();

    Ref<BoardHolesMaskBehavior> boardHolesMaskGenerator;
    BoardFade boardFade;
    Ref<SceneObject> objectiveSlidePrefab;
    float slideWaitTime = 3;

    RoutineHandle intro;
};

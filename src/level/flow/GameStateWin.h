#pragma once

#include "core/fsm/FSM.h"

class Camera;

/// Records the win, shows its panel and moves in on the character.
class GameStateWin : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStateWin>& type);

    void Enter() override;

private:
    void ZoomIn() const;

    Ref<SceneObject> gameStatePanel;
    Ref<Camera> gameCamera;
    Ref<Camera> backgroundCamera;
    float zoomInTime = 0.75f;
    float zoomTargetY = -1.25f;
    float zoomTargetSize = 2.4f;
    float zoomGameTargetSize = 0;
    /// Where the zoom leaves the character: 0 in the middle of the screen, 1 at its right edge.
    float characterPlace = 0.55f;
};

#pragma once

#include "core/fsm/FSM.h"

class Camera;
class LivesDestroyer;
class LoseOfferPanel;
class UnlockComboPanel;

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

/// Presents the booster that the new level unlocks, if there is one, on the way to the castle.
class GameStateUnlockCombo : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStateUnlockCombo>& type);

    void Enter() override;

private:
    void HideCandrel();

    Ref<UnlockComboPanel> unlockComboPanel;
    /// May be unset.
    Ref<SceneObject> fanfareCandrel;
};

/// Offers more moves for crystals, dearer each time; a level that moves cannot save is lost at once.
class GameStateLoseOffer : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStateLoseOffer>& type);

    void Enter() override;

private:
    Ref<LoseOfferPanel> gameStatePanel;
    int timesLost = 0;
};

/// Records the loss and shows its panel.
class GameStateLose : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStateLose>& type);

    void Enter() override;

private:
    Ref<SceneObject> gameStatePanel;
};

/// Loads the level again, if the player has a life to spare.
class GameStateRetry : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStateRetry>& type);

    void Enter() override;

private:
    Ref<LivesDestroyer> livesDestroyer;
};

/// Abandons the level for the castle.
class GameStateQuit : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStateQuit>& type);

    void Enter() override;

private:
    void LoseLife() const;

    Ref<LivesDestroyer> livesDestroyer;
};

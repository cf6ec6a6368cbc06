#pragma once

#include "core/fsm/FSM.h"
#include "level/flow/BoardFade.h"
#include "services/platform/AndroidBackButtonManager.h"

class Animator;
class AvatarAnimations;
class GameQuitPopup;
class LivesDestroyer;

/// The level in play: it places the boosters, serves pause and quit, and waits for the board to report the end.
class GameStateRunning : public FSM::State, public IBackStackItem {
public:
    static void Describe(TypeBuilder<GameStateRunning>& type);
    static void BoardPieceTouchControllerEnabled(bool isEnabled);

    /// At the start, and again after each lose offer that is bought.
    Event<> OnEnter;

    void Enter() override;
    void Exit() override;
    void OnBackPressed() override;

    /// Forgets the boosters' colours and arrangement, though not how many wait.
    void ResetPowerupState();
    /// Opens or closes the pause panel, which stops nothing.
    void HandleOnButtonClicked();
    /// Asks first if that would cost a life.
    void QuitGame() const;

    Ref<SceneObject> effectEndGamePrefab;
    Ref<SceneObject> levelCompletedBanner;
    float levelCompletedBannerTime = 1;
    bool isInfiniteLivesEnabled = false;

private:
    void Subscribe();
    void Unsubscribe();
    void InitializePowerups();

    void OnGameEndPending();
    void OnWinFinished();
    Routine FadeOutToWin();
    void OnLoseFinished();
    void OnLoseAnimationFinished();
    void OnCascade();

    void OnReshuffleRequired();
    void OnReshuffleFinished();
    void OnBoardShuffleWithMatch(bool hasMatch);
    Routine LoseToDeadBoard();
    void ResumeShuffler();

    void OnAppPause(bool isPaused);
    void ShowPausePopUp();
    void HidePausePopUp();

    Ref<GameQuitPopup> gameQuitPopup;
    Ref<SceneObject> gamePausePanel;
    Ref<LivesDestroyer> livesDestroyer;
    Ref<SceneObject> reshufflePanel;
    Ref<SceneObject> celebrationPrefab;
    Ref<SceneObject> comboAppearVFX;
    Ref<Animator> uiHudAnimator;
    BoardFade boardFade;
    int maxReshuffleTries = 3;
    float winStateTransitionTime = 2;

    /// Empty if there was none when the state was entered.
    Ref<AvatarAnimations> character;
    /// The wait that leads out of this state; it must not outlive the state.
    RoutineHandle ending;
    RoutineHandle celebrationEnd;
    int reshufleTries = 0;
    bool showingPause = false;
    bool gameFinished = false;
};

/*
 * Plays the intro as a routine that begins on entry and ends by entering the running state. The
 * handle kept in intro is what lets Exit cut the routine short.
 */
#include "level/flow/GameStatePreRunning.h"

#include "board/view/BoardHolesMaskBehavior.h"
#include "economy/GameManager.h"
#include "engine/animation/Animator.h"
#include "level/CurrentLevel.h"
#include "level/flow/GameFSM.h"
#include "level/hud/ObjectiveSlide.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/TutorialHooks.h"

void GameStatePreRunning::Describe(TypeBuilder<GameStatePreRunning>& type) {
    type.Field("boardHolesMaskGenerator", &GameStatePreRunning::boardHolesMaskGenerator);
    type.Field("boardFade", &GameStatePreRunning::boardFade);
    type.Field("objectiveSlidePrefab", &GameStatePreRunning::objectiveSlidePrefab);
    type.Field("slideWaitTime", &GameStatePreRunning::slideWaitTime);
}

void GameStatePreRunning::Enter() {
    boardHolesMaskGenerator->InitComponent();
    intro = fsm->StartRoutine(PlayIntro());
}

Routine GameStatePreRunning::PlayIntro() {
    constexpr float fadeSeconds = 1;
    boardFade.Run(1, 0, fadeSeconds);
    const Ref<SceneObject> slide = Instantiate(objectiveSlidePrefab);
    slide->GetComponent<ObjectiveSlide>()->UpdateLabels();
    slide->GetComponentInChildren<Animator>()->SetTrigger("Slide");
    // The slide's lifetime equals the wait below, so it goes away as play begins.
    slide->DestroyAfter(slideWaitTime);
    co_await Seconds{slideWaitTime};

    // With the defaults the fade takes 1 of the 3 seconds waited, so it has finished by now.
    boardFade.SetEnabled(false);
    AnalyticManager::Instance()->StartGame();
    // Levels in another context start without this trigger.
    if (const Ref<GameManager> game = GameManager::Instance();
        game->CurrentLevelContext() == GameManager::LevelContext::Default) {
        TutorialHooks::Current().OnTrigger(TriggerHookType::StartMatch3, {std::to_string(game->Level())});
    }
    // The board starts before the state changes, because the running state places boosters on it
    // as soon as it is entered.
    CurrentLevel::Logic().StartGame();
    GameFSM::Enter(&GameFSM::runningState);
}

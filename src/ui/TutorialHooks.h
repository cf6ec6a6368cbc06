#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/TutorialId.h"
#include "engine/base/Event.h"

/// The game moments that may start a tutorial, named in the trigger tables.
NAMED_ENUM(TriggerHookType, None, DustOnScreen, PlaceBuildable, UnlockCharacter, UnlockPowerUp, OpenMenu, CloseMenu,
           FillCircleCompleted, ShopSelectSceneTab, StartMatch3, StartEndOfContent, CharacterAsleep, TutorialCompleted,
           EnterCastle);

/// All that the game asks of the tutorials. By itself it is a game with no tutorials: nothing starts, nothing runs, and
/// a tutorial counts as completed only when the save says so.
class TutorialHooks {
public:
    virtual ~TutorialHooks() = default;

    static TutorialHooks& Current();
    static void Install(std::unique_ptr<TutorialHooks> hooks);

    /// The in-level tutorial shows a step, and hides its last one; what stands over the board steps aside meanwhile.
    static inline Event<> OnTutorialShow;
    static inline Event<> OnTutorialHide;

    /// A game moment, with what tells it apart.
    virtual void OnTrigger(TriggerHookType /*hook*/, const std::vector<std::string>& /*datas*/ = {}) {}
    /// Starts or queues it unless it is completed; `onDone` runs when it ends.
    virtual void StartTutorial(TutorialId /*id*/, Callback /*onDone*/ = {}) {}
    /// The running one's step was finished from outside.
    virtual void ShowNextStep(TutorialId /*id*/) {}
    virtual void ForceFinish(bool /*markAsCompleted*/) {}
    virtual void SaveCurrentTutorialAsCompleted() {}
    virtual void SaveTutorialAsCompleted(TutorialId id, bool isSaved);
    virtual bool HasCompletedTutorial(const std::string& name);
    virtual bool IsInTutorial() { return false; }
    /// The running step plays a character's event, so the characters may act.
    virtual bool IsInCharEvent() { return false; }
    virtual std::optional<TutorialId> CurrentTutorial() { return std::nullopt; }
    /// Forgets the running and the queued ones; what is saved stays.
    virtual void ResetTutorialState() {}
};

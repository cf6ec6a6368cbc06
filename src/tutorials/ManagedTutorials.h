/*
 * Implements the `TutorialHooks` interface, so that callers can reach the tutorials without
 * knowing the manager classes. The object keeps no state of its own, and what it answers comes
 * from the managers behind it.
 */
#pragma once

#include "ui/TutorialHooks.h"

/// The tutorials as the game reaches them, once they are installed.
class ManagedTutorials : public TutorialHooks {
public:
    void OnTrigger(TriggerHookType hook, const std::vector<std::string>& datas) override;
    void StartTutorial(TutorialId id, Callback onDone) override;
    void ShowNextStep(TutorialId id) override;
    void ForceFinish(bool markAsCompleted) override;
    void SaveCurrentTutorialAsCompleted() override;
    void SaveTutorialAsCompleted(TutorialId id, bool isSaved) override;
    bool HasCompletedTutorial(const std::string& name) override;
    bool IsInTutorial() override;
    bool IsInCharEvent() override;
    std::optional<TutorialId> CurrentTutorial() override;
    void ResetTutorialState() override;
};

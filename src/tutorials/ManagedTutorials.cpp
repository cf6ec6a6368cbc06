/*
 * Forwards the game's tutorial calls to the singleton managers. Some calls test `Exists` first
 * and, without a manager, do nothing or give an empty answer; the others go straight to
 * `Instance`.
 */
#include "tutorials/ManagedTutorials.h"

#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialTriggerPointsManager.h"

// Questions never create a manager; requests do.
void ManagedTutorials::OnTrigger(TriggerHookType hook, const std::vector<std::string>& datas) {
    // The result is dropped: the call is here so that the tutorial manager is asked for before the
    // trigger points handle the hook.
    TutorialManager::Instance();
    TutorialTriggerPointsManager::Instance()->OnTrigger(hook, datas);
}

void ManagedTutorials::StartTutorial(TutorialId id, Callback onDone) {
    TutorialManager::Instance()->StartTutorial(id, std::move(onDone));
}

void ManagedTutorials::ShowNextStep(TutorialId id) {
    if (TutorialManager::Exists()) TutorialManager::Instance()->ShowNextStep(id);
}

void ManagedTutorials::ForceFinish(bool markAsCompleted) {
    if (TutorialManager::Exists()) TutorialManager::Instance()->ForceFinish(markAsCompleted);
}

void ManagedTutorials::SaveCurrentTutorialAsCompleted() {
    if (TutorialManager::Exists()) TutorialManager::Instance()->SaveCurrentTutorialAsCompleted();
}

void ManagedTutorials::SaveTutorialAsCompleted(TutorialId id, bool isSaved) {
    TutorialManager::Instance()->SaveTutorialAsCompleted(id, isSaved);
}

bool ManagedTutorials::HasCompletedTutorial(const std::string& name) {
    // No `Exists` test here, so a missing manager is not read as "not completed" in the way that
    // it is read as "not in a tutorial" below.
    return TutorialManager::Instance()->HasCompletedTutorial(name);
}

bool ManagedTutorials::IsInTutorial() {
    return TutorialManager::Exists() && TutorialManager::Instance()->IsInTutorial();
}

bool ManagedTutorials::IsInCharEvent() {
    return TutorialManager::Exists() && TutorialManager::Instance()->IsInCharEvent();
}

std::optional<TutorialId> ManagedTutorials::CurrentTutorial() {
    // Two cases give nothing: there is no manager, or it has no current tutorial.
    if (!TutorialManager::Exists()) return std::nullopt;
    const Ref<Tutorial> current = TutorialManager::Instance()->GetCurrentTutorial();
    return current ? std::optional(current->Id()) : std::nullopt;
}

void ManagedTutorials::ResetTutorialState() {
    if (TutorialManager::Exists()) TutorialManager::Instance()->ResetTutorialState();
}

/*
 * Keeps the running tutorial in currentTutorial and puts other requests in line behind it. A
 * request by id is dropped if completed or already known, goes to tutorialQueue while a tutorial
 * runs, or to waitingForPopup while a popup is up. Nothing reports the end of a tutorial to this
 * class: OnLateFrame sees that its object has become inactive, frees the place and feeds the next
 * request back through StartTutorial. The save file keeps the completed flags and the name of the
 * castle's tutorial, which is read back after a scene has loaded.
 */
#include "tutorials/TutorialManager.h"

#include "config/GameConstants.h"
#include "economy/GameManager.h"
#include "save/SaveManager.h"
#include "scenes/GameContext.h"
#include "tutorials/TutoStep.h"
#include "tutorials/TutorialTriggerPointsManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(TutorialManager, Component);

void TutorialManager::Describe(TypeBuilder<TutorialManager>& type) {
    type.Method("ForceSkipStep", &TutorialManager::ForceSkipStep)
        .Method("SaveCurrentTutorialAsCompleted", &TutorialManager::SaveCurrentTutorialAsCompleted)
        .Method("ResetTutorialState", &TutorialManager::ResetTutorialState);
}

void TutorialManager::OnSingletonAwake() {
    for (const Ref<Tutorial>& tutorial : GetComponentsInChildren<Tutorial>(Search::IncludeInactive)) {
        tutorials.push_back(tutorial);
        // An inactive object is how OnLateFrame recognises an ended tutorial, so one that has not
        // started must be inactive too.
        tutorial->Object().SetActive(false);
    }
    GameContext::Instance()->SceneLoadedEvent.Subscribe(this, [this] { StartSavedTutorial(); });
    // The trigger tables are built for the one instance there is: a second would destroy its whole object, and this
    // manager with it.
    if (!TutorialTriggerPointsManager::Exists() && !GetComponent<TutorialTriggerPointsManager>() &&
        !Scenes::FindFirst(SceneObject::IsA<TutorialTriggerPointsManager>, Search::IncludeInactive)) {
        Object().AddComponent<TutorialTriggerPointsManager>();
    }
}

// A request dropped as completed, running or already waiting loses its onDone uncalled. A tutorial
// that has just ended still counts as running until OnLateFrame clears it.
void TutorialManager::StartTutorial(Tutorial::ID id, Callback onDone) {
    const std::string name = EnumName(id);
    if (HasCompletedTutorial(name)) return;
    if (currentTutorial) {
        if (HasQueuedTuto(id) || currentTutorial->Id() == id) return;
        tutorialQueue.push_back({id, std::move(onDone)});
        return;
    }
    // A lesson's bubble would stand over the popup, and the popup over what the lesson points at.
    if (IsPopupOnScreen() || !waitingForPopup.empty()) {
        // While older requests wait, new ones join them even if the popup has just closed, which
        // keeps the order of arrival.
        if (!HasQueuedTuto(id)) waitingForPopup.push_back({id, std::move(onDone)});
        return;
    }
    StartTutorial(*GetTutorial(id), std::move(onDone));
    if (GameManager::IsInCastle())
        SaveManager::Instance()->SetString(GameConstants::SaveFileKeys::CurrentTutorial, name);
}

void TutorialManager::StartTutorial(Tutorial& tutorial, Callback onDone) {
    // Set before the tutorial starts, so that a request made during its start is queued. This
    // overload checks neither completion, queues nor popup, and saves no name.
    currentTutorial = &tutorial;
    tutorial.Object().SetActive(true);
    tutorial.StartTutorial(std::move(onDone));
}

Ref<Tutorial> TutorialManager::GetTutorial(Tutorial::ID id) {
    Ref<Tutorial> found;
    for (const Ref<Tutorial>& tutorial : tutorials) {
        if (tutorial && tutorial->Id() == id) found = tutorial;
    }
    if (!found) {
        const Ref<SceneObject> object = SceneObject::Create("Tuto" + EnumName(id), &Object());
        found = object->AddComponent<Tutorial>();
        tutorials.push_back(found);
    }
    // The definition is read on each call, also for a tutorial found in the list, so this is more
    // than a lookup.
    found->CreateTutorial(id);
    return found;
}

void TutorialManager::ShowNextStep(Tutorial::ID id) {
    if (currentTutorial && currentTutorial->Id() == id && currentTutorial->Object().IsActive()) {
        currentTutorial->ShowNextStep();
    }
}

void TutorialManager::ForceSkipStep() {
    if (currentTutorial) ShowNextStep(currentTutorial->Id());
}

void TutorialManager::ForceFinish(bool markAsCompleted) {
    if (currentTutorial) currentTutorial->ForceFinish(markAsCompleted);
}

void TutorialManager::SaveTutorialAsCompleted(const Tutorial& tutorial) {
    // A tutorial that always plays is stored as false, so HasCompletedTutorial keeps letting it
    // start.
    SaveTutorialAsCompleted(tutorial.Id(), !tutorial.AlwaysPlay());
}

void TutorialManager::SaveTutorialAsCompleted(Tutorial::ID id, bool isSaved) {
    SaveManager::Instance()->SetBool(EnumName(id), isSaved);
}

void TutorialManager::SaveCurrentTutorialAsCompleted() {
    if (currentTutorial) SaveTutorialAsCompleted(*currentTutorial);
}

bool TutorialManager::HasCompletedTutorial(std::string_view name) const {
    return SaveManager::Instance()->GetBool(name);
}

bool TutorialManager::IsInCharEvent() const {
    if (!currentTutorial) return false;
    const std::shared_ptr<TutoStep> step = currentTutorial->GetCurrentStep();
    return step && step->character != Character::Characters::Unknown;
}

bool TutorialManager::HasQueuedTuto(Tutorial::ID id) const {
    const auto isIt = [id](const TutoChild& queued) { return queued.id == id; };
    return std::ranges::any_of(tutorialQueue, isIt) || std::ranges::any_of(waitingForPopup, isIt);
}

bool TutorialManager::IsPopupOnScreen() {
    return QuillaryPopupManager::Exists() && QuillaryPopupManager::Instance()->IsQueuedPopupOnScreen();
}

void TutorialManager::ResetTutorialState() {
    for (const Ref<Tutorial>& tutorial : GetComponentsInChildren<Tutorial>(Search::IncludeInactive)) {
        // Its step lets go of the board and the buttons now, not at the end of the frame.
        tutorial->ForceFinish(false);
        tutorial->Object().Destroy();
    }
    tutorials.clear();
    currentTutorial = nullptr;
    tutorialQueue.clear();
    waitingForPopup.clear();
}

void TutorialManager::StartSavedTutorial() {
    // Outside the castle the subscription stays, and the resume waits for a later scene.
    if (GameManager::IsInCastle()) StartRoutine(ResumeAtEndOfFrame());
}

Routine TutorialManager::ResumeAtEndOfFrame() {
    co_await EndOfFrame{};
    const std::string saved = SaveManager::Instance()->GetString(GameConstants::SaveFileKeys::CurrentTutorial);
    if (!saved.empty()) StartSavedTutorial(saved);
    // Only the first castle after a start picks up where the player left.
    GameContext::Instance()->SceneLoadedEvent.UnsubscribeAll(this);
}

void TutorialManager::StartSavedTutorial(std::string_view savedId) {
    const std::optional<Tutorial::ID> id = ParseEnum<Tutorial::ID>(savedId, true);
    if (!id || *id == Tutorial::ID::Count) {
        Log::Error("[TutorialManager] The saved currentTutorial doesn't match any Tutorial.ID");
        return;
    }
    // The name is built again from the id because completion is stored under that spelling. A
    // callback cannot be saved, so the resumed tutorial gets none.
    if (!HasCompletedTutorial(EnumName(*id))) StartTutorial(*id, {});
}

// A tutorial that has ended leaves its place to the oldest request, once every step of the frame has run.
void TutorialManager::OnLateFrame() {
    if (currentTutorial && !currentTutorial->Object().IsActive()) {
        currentTutorial = nullptr;
        if (!tutorialQueue.empty()) {
            // The request must be out of the queue before StartTutorial runs: with a popup on
            // screen, HasQueuedTuto would still find it there and drop it. For the same reason
            // currentTutorial is cleared first, or the request would be queued again.
            TutoChild next = std::move(tutorialQueue.front());
            tutorialQueue.pop_front();
            StartTutorial(next.id, std::move(next.onDone));
        }
    }
    // Those that waited for a popup come in their order once it has gone; the first to start queues the others.
    if (waitingForPopup.empty() || currentTutorial || IsPopupOnScreen()) return;
    // The list is emptied first, since StartTutorial holds back requests while it has entries.
    // With A and B waiting, A starts and B then finds A running and moves to tutorialQueue.
    std::deque<TutoChild> waited = std::exchange(waitingForPopup, {});
    for (TutoChild& request : waited) StartTutorial(request.id, std::move(request.onDone));
}

#pragma once

#include <deque>

#include "core/singletons/SingletonBehaviour.h"
#include "tutorials/Tutorial.h"

/// Runs one tutorial at a time and queues the others; a completed one never starts again, and the one that was
/// running in the castle starts again after a restart.
class TutorialManager : public SingletonBehaviour<TutorialManager> {
public:
    struct TutoChild {
        Tutorial::ID id;
        Callback onDone;
    };

    static void Describe(TypeBuilder<TutorialManager>& type);

    void StartTutorial(Tutorial::ID id, Callback onDone);
    void StartTutorial(TutoChild request) { StartTutorial(request.id, std::move(request.onDone)); }
    void StartTutorial(Tutorial& tutorial, Callback onDone);
    Ref<Tutorial> GetTutorial(Tutorial::ID id);
    void ShowNextStep(Tutorial::ID id);
    void ForceSkipStep();
    void ForceFinish(bool markAsCompleted);
    void SaveTutorialAsCompleted(const Tutorial& tutorial);
    void SaveTutorialAsCompleted(Tutorial::ID id, bool isSaved);
    void SaveCurrentTutorialAsCompleted();
    bool HasCompletedTutorial(std::string_view name) const;
    bool IsInTutorial() const { return static_cast<bool>(currentTutorial); }
    bool IsInCharEvent() const;
    Ref<Tutorial> GetCurrentTutorial() const { return currentTutorial; }
    bool HasQueuedTuto(Tutorial::ID id) const;
    void ResetTutorialState();
    void StartSavedTutorial();
    void StartSavedTutorial(std::string_view savedId);

private:
    void OnSingletonAwake() override;
    void OnLateFrame() override;
    Routine ResumeAtEndOfFrame();
    static bool IsPopupOnScreen();

    std::vector<Ref<Tutorial>> tutorials;
    Ref<Tutorial> currentTutorial;
    std::deque<TutoChild> tutorialQueue;
    /// Requests that came while a popup of the popup queue was on screen; they start once it has closed.
    std::deque<TutoChild> waitingForPopup;
    bool resumeDone = false;
};

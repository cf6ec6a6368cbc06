#pragma once

#include <memory>

#include "config/TutorialId.h"
#include "engine/Engine.h"
#include "engine/assets/LoadedAsset.h"

class TutoStep;

/// One tutorial of the configuration: its steps, played in order, each ended by its own button, timer, bubble, move
/// or character, or from outside.
class Tutorial : public Component {
public:
    using ID = TutorialId;

    static void Describe(TypeBuilder<Tutorial>& type);

    /// Reads its definition anew, so that a refreshed configuration counts from the next start.
    void CreateTutorial(ID tutorialId);
    void StartTutorial(Callback onDone);
    /// Leaves the current step for the next one, or ends; also what ends a step.
    void ShowNextStep();
    /// Without `markAsCompleted` it stays the current tutorial, so the game can pick it up again.
    void ForceFinish(bool markAsCompleted);
    void End();
    std::shared_ptr<TutoStep> GetCurrentStep() const { return currentTutoStep; }
    void StopIdleVFX();
    Routine WaitTime(float seconds, Callback onDone);
    Routine WaitFrames(int frames, Callback onDone);

    ID Id() const { return id; }
    bool AlwaysPlay() const { return alwaysPlay; }
    int NextStep() const { return nextStep; }
    int StepCount() const;

    // How a step's values are read. A boolean is true only as JSON's true; a number or a whole number is read from
    // the value's text, 0 when it does not read; a list that is no array is empty.
    static bool GetBool(const Json& object, std::string_view key);
    static float GetFloat(const Json& object, std::string_view key);
    static int GetInt(const Json& object, std::string_view key);
    static std::string GetString(const Json& object, std::string_view key);
    /// "column,row"; nothing, logged, when the text is not two whole numbers.
    static std::optional<Vec2> GetVector2(const Json& object, std::string_view key);
    static std::vector<std::string> GetArray(const Json& object, std::string_view key);
    static std::vector<Ref<SceneObject>> CreateGameObjectList(const std::vector<std::string>& names);
    static std::vector<Loaded<SceneObject>> CreatePrefabList(const std::vector<std::string>& names);
    static std::vector<std::string> CreateStringList(const Json& array);
    template <class T>
    static Ref<T> GetComponent(std::string_view name) {
        const Ref<SceneObject> found = name.empty() ? nullptr : SceneObject::Find(name);
        return found ? found->GetComponent<T>() : nullptr;
    }
    template <NamedEnum T>
    static T GetEnum(std::string_view name) {
        return ParseEnum<T>(name).value_or(T{});
    }

private:
    void OnDestroy() override;
    std::shared_ptr<TutoStep> CreateStep(const Json& step);
    void StopStepTimers();
    void TriggerAnalytic(const std::string& name) const;
    void IdleShow();
    void IdleHide();

    ID id = ID::Dust;
    std::shared_ptr<TutoStep> currentTutoStep;
    Callback onDone;
    bool alwaysPlay = false;
    int nextStep = 0;
    std::int64_t startStepTime = 0;
    std::optional<Json> jsonStepsArray;
    RoutineHandle idleTask;
    // A step may have both timers; whichever ends first moves on, and leaving the step stops the other.
    RoutineHandle stepTimer;
    RoutineHandle stepFrameTimer;
};

/*
 * Runs one tutorial as a list of steps read from a JSON definition, showing one step at a time.
 * CreateTutorial has to load the list before StartTutorial begins it, and from then on
 * ShowNextStep drives everything: it leaves the current step, then shows the next one or calls
 * End. A step is left when its own callback fires or when a time or frame timer runs out, and all
 * of these lead back to ShowNextStep. The shared state is nextStep, the index of the step to show
 * next, so while a step waits on screen its own index is nextStep - 1. The static getters at the
 * end turn loosely typed JSON values into fields and fall back to defaults.
 */
#include "tutorials/Tutorial.h"

#include "config/GameConstants.h"
#include "content/QuillaryAssetBundleManager.h"
#include "data/ConfigManager.h"
#include "economy/Saturated.h"
#include "economy/time/TimeManager.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "save/SaveManager.h"
#include "services/analytics/AnalyticManager.h"
#include "tutorials/TutoStep.h"
#include "tutorials/TutorialManager.h"
#include "ui/TutorialHooks.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(Tutorial, Component);

namespace {

/// The step of the funnel that each of its names belongs to.
const std::map<std::string, int, std::less<>>& FunnelSteps() {
    // Built once, on the first call. The number is what gets logged with the name and is unrelated
    // to the name's own prefix: "40_level2_combo1_tutorial_displayed" gives 2.
    static const std::map<std::string, int, std::less<>> steps = [] {
        std::map<std::string, int, std::less<>> all;
        const auto add = [&](int value, std::initializer_list<const char*> names) {
            // If a name were listed twice, emplace would keep the first number and ignore the
            // later one.
            for (const char* name : names) all.emplace(name, value);
        };
        add(1, {"7_Deco_FTUE_StarStartRoom_Started", "8_Deco_FTUE_StarStartRoom_Completed",
                "9_Deco_FTUE_DecoPurchaseSequence_Started", "10_Deco_FTUE_DecoPurchaseSequence_Shop_Button_pressed",
                "11_Deco_FTUE_DecoPurchaseSequence_Category_Button_pressed",
                "12_Deco_FTUE_DecoPurchaseSequence_Item_Button_pressed",
                "13_Deco_FTUE_DecoPurchaseSequence_Confirm_Button_pressed", "14_Deco_FTUE_DecoDialogues_Started",
                "15_Deco_FTUE_DecoDialogues_Completed", "16_Deco_FTUE_LaunchPuzzleLevel_Started",
                "17_Deco_level1_play_pressed", "22_level1_swipe_tutorial_displayed",
                "23_level1_swipe_tutorial_completed"});
        add(2, {"27_Deco_FTUE_WinDialogues_Started", "28_Deco_FTUE_WinDialogues_Completed",
                "29_Deco_FTUE_MissionPopupGameLoopSequence_MissionPopup_Displayed",
                "30_Deco_FTUE_MissionPopupGameLoopSequence_Dialogues_PreGameLoop_Started",
                "31_Deco_FTUE_MissionPopupGameLoopSequence_Dialogues_PreGameLoop_Completed",
                "32_Deco_FTUE_MissionPopupGameLoopSequence_GameLoop_Displayed",
                "33_Deco_FTUE_MissionPopupGameLoopSequence_Dialogues_PostGameLoop_Started",
                "34_Deco_FTUE_MissionPopupGameLoopSequence_Dialogues_PostGameLoop_Completed",
                "40_level2_combo1_tutorial_displayed", "41_level2_combo1_tutorial_completed"});
        add(3, {"50_level3_combo2_tutorial_displayed", "51_level3_combo2_tutorial_completed"});
        add(4, {"60_level4_combo3_tutorial_displayed", "61_level4_combo3_tutorial_completed"});
        add(5, {"70_level5_doubleCombo_tutorial_displayed", "71_level5_doubleCombo_tutorial_completed"});
        add(8, {"84_level8_swipe_tutorial_displayed", "85_level8_swipe_tutorial_completed"});
        add(11, {"96_level11_Use_Powerup2_tutorial_displayed", "97_level11_Use_Powerup2_tutorial_completed"});
        add(13, {"106_level13_Use_Powerup3_tutorial_displayed", "107_level13_Use_Powerup3_tutorial_completed"});
        add(16, {"116_level16_Use_Powerup4_tutorial_displayed", "117_level16_Use_Powerup4_tutorial_completed"});
        return all;
    }();
    return steps;
}

/// A value as text: a text as it stands, anything else as JSON writes it.
std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

}  // namespace

void Tutorial::Describe(TypeBuilder<Tutorial>& type) {
    type.Method("ShowNextStep", &Tutorial::ShowNextStep).Method("End", &Tutorial::End);
}

// No list counts as zero steps, so a missing definition, a failed parse and an empty array all
// take the same path through ShowNextStep and End.
int Tutorial::StepCount() const { return jsonStepsArray ? static_cast<int>(jsonStepsArray->Size()) : 0; }

void Tutorial::CreateTutorial(ID tutorialId) {
    id = tutorialId;
    const std::string name = EnumName(id);
    const std::string definition = ConfigManager::TutorialDefinitions().HasRessource("Tuto_" + name)
                                       ? ConfigManager::TutorialDefinitions().GetString("Tuto_" + name)
                                       : std::string();
    if (definition.empty()) {
        currentTutoStep = nullptr;
        jsonStepsArray.reset();
        return;
    }
    try {
        // Parsed into a local first, so the member only ever receives a value known to be an
        // array. A definition that is valid JSON but no array throws into the same handler as a
        // syntax error.
        Json steps = Json::Parse(definition);
        if (!steps.IsArray()) throw JsonError("a tutorial is a list of steps");
        jsonStepsArray = std::move(steps);
        Object().SetActive(false);
    } catch (const JsonError& error) {
        jsonStepsArray.reset();
        Log::Error("Error parsing tutorial ID: {} = {} ({})", name, definition, error.what());
        // The popup is kept out of production builds, where the log line above is the only sign;
        // starting the tutorial then ends it at once.
        if (!GameConstants::IsProduction()) {
            QuillaryPopupManager::Instance()->ShowMessagePopup(
                std::string("[DEBUG]: Tutorial error"),
                std::string("There was a problem parsing the JSON of tutorial step " + name +
                            ". Please check the OTA value and also check for remote overrides in "
                            "resources or an A/B test."),
                std::string("Ok"));
        }
    }
}

void Tutorial::StartTutorial(Callback onDoneCallback) {
    nextStep = 0;
    // Stored before the first step is shown, because a tutorial without steps reaches End, and so
    // this callback, inside the call below.
    onDone = std::move(onDoneCallback);
    ShowNextStep();
}

// Leaves the current step and shows the next. With two steps, the first call shows index 0 and
// sets nextStep to 1; the second hides it, logs it as step 1 and shows index 1; the third hides
// that, logs it as step 2, finds nextStep equal to the count and ends.
void Tutorial::ShowNextStep() {
    // The step that asked may be the one that is left here: it lives until this returns.
    const std::shared_ptr<TutoStep> leaving = currentTutoStep;
    while (true) {
        // Time and frame timers can both be running for one step. Whichever fires first leads
        // here, and the other must stop or it would skip the following step.
        StopStepTimers();
        if (currentTutoStep) {
            for (const std::string& name : currentTutoStep->analyticsFinish) TriggerAnalytic(name);
        }
        if (StepCount() == 0) {
            End();
            return;
        }
        StopIdleVFX();
        const std::string name = EnumName(id);
        // On the first pass nextStep is 0 and there is no step to leave. Later it is already one
        // past the step being left, which makes it that step's number counted from one in the log.
        if (nextStep >= 1 && currentTutoStep) {
            currentTutoStep->Hide();
            if (SaveManager::Instance()->GetBool(name, true)) {
                AnalyticManager::Instance()->LogTutorial(name, nextStep, Saturated(TimeManager::Now() - startStepTime));
            }
        }
        if (nextStep >= StepCount()) {
            End();
            return;
        }
        startStepTime = TimeManager::Now();
        const std::shared_ptr<TutoStep> step = CreateStep((*jsonStepsArray)[static_cast<size_t>(nextStep)]);
        currentTutoStep = step;
        for (const std::string& start : step->analyticsStart) TriggerAnalytic(start);
        step->Show([this] { ShowNextStep(); });
        // Showing can run code that moves the tutorial on or ends it before Show returns. Starting
        // timers or raising nextStep after that would act on a step that is no longer the current
        // one.
        if (currentTutoStep != step || !Object().IsActive()) return;
        // The step is counted as shown and the loop goes round at once, so the top of the loop
        // still sends its finish analytics and hides it. No timers are started for it.
        if (step->FinishedWhileShowing()) {
            ++nextStep;
            continue;
        }
        if (step->timeDisplayed > 0)
            stepTimer = StartRoutine(WaitTime(step->timeDisplayed, [this] { ShowNextStep(); }));
        if (step->framesDisplayed >= 1) {
            stepFrameTimer = StartRoutine(WaitFrames(step->framesDisplayed, [this] { ShowNextStep(); }));
        }
        if (step->timeIdleVFX > 0) idleTask = StartRoutine(WaitTime(step->timeIdleVFX, [this] { IdleShow(); }));
        ++nextStep;
        // A forced step is left in this same call: the next round stops the timers just started
        // and hides it. Any other step stays until its callback or a timer calls back.
        if (!step->forceNextStep) return;
    }
}

std::shared_ptr<TutoStep> Tutorial::CreateStep(const Json& step) {
    auto created = std::make_shared<TutoStep>(step, *this);
    // The flag goes from a step to the whole tutorial and is set when that step is created, which
    // is just before it is shown, not when the definition is loaded.
    if (created->alwaysPlay) alwaysPlay = true;
    return created;
}

// Breaks off wherever the tutorial stands. Without markAsCompleted, End is not run, so completion
// is not saved and onDone is not called.
void Tutorial::ForceFinish(bool markAsCompleted) {
    StopIdleVFX();
    StopStepTimers();
    if (StepCount() > 0 && nextStep > 0 && nextStep - 1 < StepCount() && currentTutoStep) currentTutoStep->Hide();
    if (markAsCompleted) End();
}

// Also the way out for a tutorial without steps: that one is not saved as completed, but onDone
// and the completion hook still run, so whoever waits for it can carry on.
void Tutorial::End() {
    StopStepTimers();
    StopIdleVFX();
    if (StepCount() >= 1) TutorialManager::Instance()->SaveTutorialAsCompleted(*this);
    Object().SetActive(false);
    if (onDone) {
        // Moved out and cleared before the call, so the callback may start this tutorial again
        // with a new onDone without losing it, and the old one cannot run twice.
        const Callback done = std::move(onDone);
        onDone = {};
        done();
    }
    SaveManager::Instance()->SetString(GameConstants::SaveFileKeys::CurrentTutorial, std::nullopt);
    TutorialHooks::Current().OnTrigger(TriggerHookType::TutorialCompleted, {EnumName(id)});
    // Only a room has an editor to give back.
    if (BuildingPlacementV2::Exists()) BuildingPlacementV2::Instance()->TogglePlacement(true);
}

void Tutorial::StopIdleVFX() { idleTask.Stop(); }

void Tutorial::StopStepTimers() {
    stepTimer.Stop();
    stepFrameTimer.Stop();
}

// After the delay it also waits for the end of that frame, so done runs once the frame's other
// work is over.
Routine Tutorial::WaitTime(float seconds, Callback done) {
    co_await Seconds{seconds};
    co_await EndOfFrame{};
    done();
}

Routine Tutorial::WaitFrames(int frames, Callback done) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame{};
    done();
}

// IdleShow and IdleHide start each other in turn through idleTask. With timeIdleVFX 5 and
// timeShowIdleVFX 2, the effect shows from about second 5 to 7, then from 12 to 14, until
// StopIdleVFX breaks the chain.
void Tutorial::IdleShow() {
    if (nextStep < 1 || !currentTutoStep) return;
    currentTutoStep->ShowIdleVFX();
    idleTask = StartRoutine(WaitTime(currentTutoStep->timeShowIdleVFX, [this] { IdleHide(); }));
}

void Tutorial::IdleHide() {
    if (nextStep < 1 || !currentTutoStep) return;
    currentTutoStep->HideIdleVFX();
    idleTask = StartRoutine(WaitTime(currentTutoStep->timeIdleVFX, [this] { IdleShow(); }));
}

// A name missing from the table is logged as an error and not sent, so a new analytics name in a
// definition needs an entry in FunnelSteps too.
void Tutorial::TriggerAnalytic(const std::string& name) const {
    const auto found = FunnelSteps().find(name);
    if (found == FunnelSteps().end()) {
        Log::Error("[Tutorial] Unknown Analytic : {}", name);
        return;
    }
    AnalyticManager::Instance()->LogFunnelStep(name, found->second);
}

// A tutorial that goes in mid-step takes its step's hold on the board with it.
void Tutorial::OnDestroy() {
    StopStepTimers();
    if (currentTutoStep) currentTutoStep->Hide();
    currentTutoStep = nullptr;
}

// Only a JSON true counts; the text "true" or the number 1 reads as false.
bool Tutorial::GetBool(const Json& object, std::string_view key) {
    const Json* value = object.IsObject() ? object.Find(key) : nullptr;
    return value && value->IsBool() && value->AsBool();
}

// Goes through text, so 1.5 and "1.5" read alike. A missing key or unreadable value gives 0, which
// for the step timers means no timer.
float Tutorial::GetFloat(const Json& object, std::string_view key) {
    const Json* value = object.IsObject() ? object.Find(key) : nullptr;
    return value ? Strings::ParseFloat(TextOf(*value)).value_or(0) : 0;
}

int Tutorial::GetInt(const Json& object, std::string_view key) {
    const Json* value = object.IsObject() ? object.Find(key) : nullptr;
    return value ? Strings::ParseInt(TextOf(*value)).value_or(0) : 0;
}

std::string Tutorial::GetString(const Json& object, std::string_view key) {
    const Json* value = object.IsObject() ? object.Find(key) : nullptr;
    return value && !value->IsNull() ? TextOf(*value) : std::string();
}

// Reads a cell written as text, column first: "3, 4" is split at the comma, trimmed and becomes
// (3, 4). A missing key is silently no cell, while a text without exactly two whole numbers is
// also logged.
std::optional<Vec2> Tutorial::GetVector2(const Json& object, std::string_view key) {
    const Json* value = object.IsObject() ? object.Find(key) : nullptr;
    if (!value) return std::nullopt;
    const std::string text = TextOf(*value);
    const std::vector<std::string> parts = Strings::Split(text, ',');
    const std::optional<int> column = parts.size() == 2 ? Strings::ParseInt(Strings::Trim(parts[0])) : std::nullopt;
    const std::optional<int> row = parts.size() == 2 ? Strings::ParseInt(Strings::Trim(parts[1])) : std::nullopt;
    if (!column || !row) {
        Log::Error("[Tutorial] \"{}\" is no cell: {}", key, text);
        return std::nullopt;
    }
    return Vec2(static_cast<float>(*column), static_cast<float>(*row));
}

std::vector<std::string> Tutorial::GetArray(const Json& object, std::string_view key) {
    const Json* value = object.IsObject() ? object.Find(key) : nullptr;
    return value && value->IsArray() ? CreateStringList(*value) : std::vector<std::string>();
}

// Items that are not texts are kept as JSON writes them, so a null in the array becomes the text
// "null", whereas GetString turns a null into an empty text.
std::vector<std::string> Tutorial::CreateStringList(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& item : array.Items()) texts.push_back(TextOf(item));
    return texts;
}

// The result has one entry per name in the same order; an empty name gives a null entry, so users
// of the list must expect nulls.
std::vector<Ref<SceneObject>> Tutorial::CreateGameObjectList(const std::vector<std::string>& names) {
    std::vector<Ref<SceneObject>> objects;
    for (const std::string& name : names) objects.push_back(name.empty() ? nullptr : SceneObject::Find(name));
    return objects;
}

std::vector<Loaded<SceneObject>> Tutorial::CreatePrefabList(const std::vector<std::string>& names) {
    std::vector<Loaded<SceneObject>> prefabs;
    for (const std::string& name : names) {
        prefabs.push_back(QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>(name));
    }
    return prefabs;
}

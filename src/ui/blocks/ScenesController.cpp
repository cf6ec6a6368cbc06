/*
 * Drives scenes through intro, idle and outro by reacting to their finish events. Each handler
 * unsubscribes, takes the scene off the awaited list and may call AdvanceFlow, which moves the
 * front scene to its next state and plays it. The front of loadedScenes is the one being advanced
 * and index 1 its successor, so the order of that list decides who moves. Entering the outro
 * starts the successor's intro, and whichever of the two ends last moves the successor on.
 */
#include "ui/blocks/ScenesController.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "ui/blocks/GenericSettings.h"

REGISTER_TYPE(ScenesController, Component);

namespace {

using FlowState = FlowBlock::FlowState;

/// The time scale while the application is away: small rather than 0, so that nothing divides by it.
constexpr float pausedTimeScale = 0.00001f;

void Listen(SceneBlock::ScenePlayingFinishedEventHandler& finished, ScenesController* controller,
            void (ScenesController::*handler)(SceneBlock&)) {
    finished.Unsubscribe(controller, handler);
    finished.Subscribe(controller, handler);
}

}  // namespace

void ScenesController::Describe(TypeBuilder<ScenesController>& type) {
    type.Field("scenes", &ScenesController::scenes)
        .Method("AdvanceFlowManually", &ScenesController::AdvanceFlowManually)
        .Method("JumpToScene", &ScenesController::JumpToScene)
        .Method("JumpToPreviousScene", &ScenesController::JumpToPreviousScene);
}

void ScenesController::OnStart() {
    if (scenes.empty()) return;
    LoadScene(scenes.front());
    StartScene(0);
}

// Matches by suffix, so "B" finds "Scenes/B" but also an earlier "Scenes/AB"; the first match in
// list order wins.
std::string ScenesController::GetScenePath(std::string_view name, int& index) const {
    for (index = 0; index < static_cast<int>(scenes.size()); ++index) {
        if (scenes[index].ends_with(name)) return scenes[index];
    }
    index = -1;
    return std::string(name);
}

void ScenesController::LoadScene(const std::string& name) {
    int index = -1;
    const std::string path = GetScenePath(name, index);
    const Ref<SceneObject> original = Resources::Load<SceneObject>(path);
    if (!original) {
        Log::Error("[ScenesController] There is no scene \"{}\" among the resources", path);
        return;
    }
    const Ref<SceneObject> copy = Instantiate(original);
    // Stays inactive until StartScene, so a preloaded scene does not show early.
    copy->SetActive(false);
    copy->SetName(Strings::ReplaceAll(copy->Name(), "(Clone)", ""));
    Ref<SceneBlock> scene = copy->GetComponent<SceneBlock>();
    if (!scene) {
        Log::Warning(
            "Trying to load scene with name: {} but it doesn't have a SceneBlock component. Adding the component at "
            "run-time.",
            name);
        scene = copy->AddComponent<SceneBlock>();
    }
    loadedScenes.push_back(scene);
    if (scene->nextScene.empty()) {
        if (scenes.empty()) {
            Log::Warning("[ScenesController] {} has no list of scenes to take the one after {} from", Object().Name(),
                         name);
        } else {
            // Wraps round: of three scenes, index 2 gives 3 % 3 = 0, the first. A name outside the
            // list has index -1 and is also followed by the first.
            scene->nextScene = scenes[(index + 1) % static_cast<int>(scenes.size())];
        }
    }
    // The first scene gets no predecessor here; going back does not wrap round.
    if (scene->previousScene.empty() && index > 0) scene->previousScene = scenes[index - 1];
}

void ScenesController::StartScene(int index) {
    // Also covers a LoadScene that failed and added nothing.
    if (index < 0 || index >= static_cast<int>(loadedScenes.size()) || !loadedScenes[index]) return;
    SceneBlock& scene = *loadedScenes[index];
    scene.Object().SetActive(true);
    Listen(scene.OnSceneIntroFinished, this, &ScenesController::OnSceneIntroFinished);
    // Has to come before PlayIntro: if the end were raised during that call, a later entry would
    // never be removed and would block AdvanceFlowManually.
    Await(scene);
    scene.PlayIntro();
}

void ScenesController::OnSceneIntroFinished(SceneBlock& scene) {
    scene.OnSceneIntroFinished.Unsubscribe(this, &ScenesController::OnSceneIntroFinished);
    Heard(scene);
    Log::Info("Scene INTRO: {}", scene.Object().Name());
    // A successor whose intro ends while the old scene still plays its outro is not at the front
    // yet; OnSceneOutroFinished advances it later.
    if (loadedScenes.empty() || loadedScenes.front() != &scene) return;
    AdvanceFlow();
    if (const Ref<SceneBlock> first = FirstScene("the intro's end"); first && first->preloadNextScene) {
        LoadScene(first->nextScene);
    }
}

void ScenesController::AdvanceFlow() {
    Log::Info("Advance Flow");
    Ref<SceneBlock> scene = FirstScene("AdvanceFlow");
    if (!scene) return;
    // A front scene already in its outro is dropped, and the call advances its successor instead.
    if (scene->State() == FlowState::Outro) {
        DestroyScene(scene);
        scene = FirstScene("AdvanceFlow");
        if (!scene) return;
    }
    scene->AdvanceFlow();
    if (scene->State() == FlowState::Idle) {
        Listen(scene->OnSceneIdleFinished, this, &ScenesController::OnSceneIdleFinished);
        Await(scene);
        scene->PlayIdle();
    } else if (scene->State() == FlowState::Outro) {
        Listen(scene->OnSceneOutroFinished, this, &ScenesController::OnSceneOutroFinished);
        Await(scene);
        scene->PlayOutro();
        // Without a preloaded successor the next scene is loaded here, at the latest possible
        // moment.
        if (loadedScenes.size() == 1) LoadScene(scene->nextScene);
        // A successor that was loaded only now starts as well, so that its intro plays over this outro.
        if (loadedScenes.size() > 1) StartScene(1);
    }
}

void ScenesController::OnSceneIdleFinished(SceneBlock& scene) {
    scene.OnSceneIdleFinished.Unsubscribe(this, &ScenesController::OnSceneIdleFinished);
    Heard(scene);
    Log::Info("Scene IDLE: {}", scene.Object().Name());
    // With autoplay off the scene rests in its idle state until AdvanceFlowManually is called.
    if (IsAutoplayOn()) AdvanceFlow();
}

void ScenesController::OnSceneOutroFinished(SceneBlock& scene) {
    scene.OnSceneOutroFinished.Unsubscribe(this, &ScenesController::OnSceneOutroFinished);
    Heard(scene);
    Log::Info("Scene OUTRO: {}", scene.Object().Name());
    // Removing the old scene brings the successor to the front, which is the one the lines below
    // look at.
    DestroyScene(scene);
    // A scene whose intro is still under way, its sounds included, is advanced by the intro's own end.
    Ref<SceneBlock> first = FirstScene("the outro's end");
    if (!first || IsUnderWay(first)) return;
    AdvanceFlow();
    // Asked again, because AdvanceFlow may have changed the list.
    first = FirstScene("the outro's end");
    if (first && first->preloadNextScene) LoadScene(first->nextScene);
}

// Callers pass a handle of their own, not an element of loadedScenes: erasing would shift another
// scene into that element while it is still being read.
void ScenesController::DestroyScene(const Ref<SceneBlock>& scene) {
    std::erase(loadedScenes, scene);
    std::erase(awaited, scene);
    if (scene) scene->Object().Destroy();
}

void ScenesController::AdvanceFlowManually() {
    if (IsAutoplayOn()) return;
    // A press during a transition is dropped, not queued.
    if (std::ranges::any_of(loadedScenes, [this](const Ref<SceneBlock>& scene) { return IsUnderWay(scene); })) return;
    AdvanceFlow();
}

void ScenesController::JumpToScene(const std::string& name) {
    // Empties the list before destroying anything, so that the scene loaded next lands at index 0,
    // where StartScene expects it.
    for (const Ref<SceneBlock>& scene : std::exchange(loadedScenes, {})) {
        if (scene) scene->Object().Destroy();
    }
    awaited.clear();
    LoadScene(name);
    StartScene(0);
}

void ScenesController::JumpToPreviousScene() {
    if (IsAutoplayOn()) return;
    if (const Ref<SceneBlock> first = loadedScenes.empty() ? nullptr : loadedScenes.front()) {
        JumpToScene(first->previousScene);
    } else if (!scenes.empty()) {
        JumpToScene(scenes.front());
    } else {
        Log::Warning("[ScenesController] {} has no scenes to go back to", Object().Name());
    }
}

// The paused scale lies below the 0.0001 at which PlayableBlock::CheckPlaying warns, so a finish
// during a pause shows in the log. Coming back sets 1, whatever the scale was before.
void ScenesController::OnAppPause(bool paused) { Time::SetScale(paused ? pausedTimeScale : 1); }

bool ScenesController::IsUnderWay(const Ref<SceneBlock>& scene) const {
    return scene && (scene->IsPlaying() || std::ranges::find(awaited, scene) != awaited.end());
}

void ScenesController::Await(const Ref<SceneBlock>& scene) {
    // Keeps each scene in the list at most once.
    if (std::ranges::find(awaited, scene) == awaited.end()) awaited.push_back(scene);
}

void ScenesController::Heard(const SceneBlock& scene) {
    std::erase_if(awaited, [&](const Ref<SceneBlock>& each) { return each == &scene; });
}

bool ScenesController::IsAutoplayOn() const {
    const Ref<GenericSettings> settings = GenericSettings::Find(Object().Name());
    // Without settings autoplay is off, unlike music and narration, which then count as on.
    return settings && settings->Autoplay();
}

Ref<SceneBlock> ScenesController::FirstScene(std::string_view asker) const {
    if (!loadedScenes.empty() && loadedScenes.front()) return loadedScenes.front();
    Log::Warning("[ScenesController] {} finds no loaded scene for {}", Object().Name(), asker);
    return nullptr;
}

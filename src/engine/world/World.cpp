/*
 * Runs the game frame by frame and keeps its start and end in order. `Step` advances the clocks,
 * then calls component hooks, timers, routines and the functions registered through `AddStep`, in
 * one fixed order. Two file-wide flags outlive any single world: one refuses a second world, the
 * other carries the quit request.
 */
#include "engine/world/World.h"

#include <array>

#include "engine/base/Graveyard.h"
#include "engine/base/Guarded.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/base/WorldState.h"
#include "engine/world/HookLists.h"
#include "engine/world/RoutineScheduler.h"
#include "engine/world/Scenes.h"
#include "engine/world/Timers.h"

namespace {

bool worldExists = false;
bool isQuitRequested = false;

// The table is built on first use because `FRAME_STEP` registers from static initialisers, which
// may run before those of this file. `at` throws for `Count` and anything beyond it.
std::vector<void (*)()>& StepsOf(FramePhase phase) {
    static std::array<std::vector<void (*)()>, static_cast<int>(FramePhase::Count)> steps;
    return steps.at(static_cast<int>(phase));
}

void Run(FramePhase phase) {
    for (const auto step : StepsOf(phase)) Guarded("a frame step", nullptr, step);
}

void Run(HookLists::Hook hook) { WorldState<HookLists>().Run(hook); }

template <class F>
void TellComponents(std::string_view hook, F call) {
    for (const Ref<Component>& component : Scenes::AllComponents(Search::ActiveOnly)) {
        if (component && component->HasWoken()) Guarded(hook, component.Get(), [&] { call(*component); });
    }
}

std::size_t CountTree(const SceneObject& object) {
    std::size_t count = 1 + object.ComponentsView().size();
    for (const SceneObject* child : object.ChildrenView()) count += CountTree(*child);
    return count;
}

}  // namespace

World::World(std::uint64_t seed) {
    if (std::exchange(worldExists, true)) throw std::logic_error("there is a world already");
    isQuitRequested = false;
    Time::clocks = {};
    Random::Seed(seed);
}

World::~World() {
    Scenes::DestroyEverything();
    Detail::RunWorldEndCleanUps();
    Screen::SetSize(Screen::designWidth, Screen::designHeight);
    // Cleared last, so a new world is refused until the old one's objects and clean-ups are done.
    worldExists = false;
}

void World::Step(float realSeconds, const Callback& draw) {
    if (std::exchange(isStepping, true)) throw std::logic_error("a frame cannot be run from inside a frame");
    Time::Advance(realSeconds);
    Scenes::RunRequests();
    Run(FramePhase::Input);
    Run(HookLists::Start);
    RunFixedSteps();
    Run(HookLists::Frame);
    WorldState<Timers>().RunDueCalls();
    WorldState<RoutineScheduler>().ResumeDue();
    Run(FramePhase::Tweens);
    Run(FramePhase::Animation);
    Run(FramePhase::Particles);
    Run(HookLists::LateFrame);
    Run(FramePhase::LateFrame);
    WorldState<Timers>().RunDueDestructions();
    Run(FramePhase::Layout);
    Run(FramePhase::Audio);
    if (draw) Guarded("drawing", nullptr, draw);
    WorldState<RoutineScheduler>().ResumeEndOfFrame();
    // A second pass, for destructions that fell due during layout, audio, drawing or the
    // end-of-frame routines.
    WorldState<Timers>().RunDueDestructions();
    Graveyard::Sweep();
    isStepping = false;
}

void World::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    TellComponents("OnAppPause", [paused](Component& component) { component.OnAppPause(paused); });
    OnPause.Raise(paused);
}

void World::Quit() {
    if (std::exchange(hasQuit, true)) return;
    // Sends nothing if the game is paused already, since `SetPaused` ignores a repeated value.
    SetPaused(true);
    TellComponents("OnAppQuit", [](Component& component) { component.OnAppQuit(); });
    OnQuit.Raise();
}

void World::RequestQuit() { isQuitRequested = true; }

bool World::IsQuitRequested() { return isQuitRequested; }

int World::CountEntities() {
    std::size_t count = Graveyard::Size();
    for (const Ref<SceneObject>& root : Scenes::Roots()) count += CountTree(*root);
    return static_cast<int>(count);
}

bool World::AddStep(FramePhase phase, void (*step)()) {
    StepsOf(phase).push_back(step);
    return true;
}

void World::RunFixedSteps() {
    // While the fixed steps run, the delta reads as one fixed step; the frame's own value is put
    // back afterwards. What is left over stays owed: with a fixed step of 0.02 and a frame of
    // 0.05, two steps run and 0.01 goes to the next frame. The tolerance lets a step run when
    // rounding leaves the sum a hair short.
    const float frameDelta = std::exchange(Time::clocks.delta, Time::fixedStep);
    for (fixedTimeOwed += frameDelta; fixedTimeOwed >= Time::fixedStep - Time::tolerance;
         fixedTimeOwed -= Time::fixedStep) {
        Run(HookLists::FixedStep);
        Run(FramePhase::Physics);
    }
    Time::clocks.delta = frameDelta;
}

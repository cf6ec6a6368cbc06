#pragma once

#include <cstdint>

#include "engine/base/Event.h"

/// The moments of a frame at which the engine's other systems take their turn, in order.
enum class FramePhase {
    Input,
    // start hooks
    Physics,  ///< once per fixed step, after `OnFixedStep`
    // OnFrame, delayed calls, routines
    Tweens,
    Animation,
    Particles,
    // OnLateFrame
    LateFrame,  ///< after the components' late hooks, before deferred destruction
    // deferred destruction
    Layout,
    Audio,
    // drawing, end-of-frame routines, deferred destruction
    Count
};

/// The running game: its objects, clocks and frame. There is one at a time, and all its state ends with it.
class World {
public:
    /// Raised after the components' own hooks.
    static inline Event<bool> OnPause;
    static inline Event<> OnQuit;

    explicit World(std::uint64_t seed = 0);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Runs one frame. Everything but `draw` is the same with and without a window.
    void Step(float realSeconds, const Callback& draw = {});
    /// Tells the components that the game goes to the background, or is back.
    void SetPaused(bool paused);
    /// Sends pause and then quit, once.
    void Quit();

    /// An in-game quit: whoever steps the world calls `Quit` after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Objects and components in the loaded scenes, and destroyed ones that are still referred to.
    static int CountEntities();

    static bool AddStep(FramePhase phase, void (*step)());

private:
    void RunFixedSteps();

    double fixedTimeOwed = 0;
    bool isStepping = false;
    bool isPaused = false;
    bool hasQuit = false;
};

/// In a system's source file: `FRAME_STEP(Tweens, [] { WorldState<TweenList>().Advance(); });`.
/// Each step's flag is numbered, since several sources may be compiled as one.
#define FRAME_STEP(phase, ...) FRAME_STEP_NUMBERED(phase, __COUNTER__, __VA_ARGS__)
#define FRAME_STEP_NUMBERED(phase, number, ...) FRAME_STEP_FLAG(phase, number, __VA_ARGS__)
#define FRAME_STEP_FLAG(phase, number, ...) \
    [[maybe_unused]] static const bool is##phase##Step##number##Added = World::AddStep(FramePhase::phase, __VA_ARGS__)

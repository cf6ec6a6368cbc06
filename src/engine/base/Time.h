#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The clocks, in seconds. They move only between frames.
class Time {
public:
    static constexpr float fixedStep = 0.02f;
    /// After a stall a frame counts as no longer than this.
    static constexpr float longestFrame = 1.0f / 3;
    /// Lets a wait of 0.1 s end on the third frame of 1/30 s whichever way the sums were rounded.
    static constexpr double tolerance = 1e-5;

    /// This frame's length in game time; inside a physics step, that step's.
    static float Delta() { return clocks.delta; }
    static float SmoothDelta() { return clocks.smoothDelta; }
    static float UnscaledDelta() { return clocks.unscaledDelta; }
    static double Now() { return clocks.now; }
    static double Unscaled() { return clocks.unscaled; }
    static double SinceSceneLoad() { return clocks.now - clocks.sceneLoadedAt; }
    static std::int64_t Frame() { return clocks.frame; }

    static float Scale() { return clocks.scale; }
    static void SetScale(float scale);
    static int TargetFrameRate() { return clocks.targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond);

    /// The device's clock, unless one has been injected.
    static UtcTime UtcNow();
    /// Injects a clock that reads `now` and from then on runs with the frames.
    static void SetUtcNow(UtcTime now);

private:
    friend class World;
    friend class Scenes;

    struct Clocks {
        float delta = 0, smoothDelta = 0, unscaledDelta = 0, scale = 1;
        double now = 0, unscaled = 0, sceneLoadedAt = 0;
        std::int64_t frame = 0;
        int targetFrameRate = 60;
        std::optional<UtcTime> injectedUtc;
        double sinceInjection = 0;
    };

    static void Advance(float realSeconds);

    static Clocks clocks;
};

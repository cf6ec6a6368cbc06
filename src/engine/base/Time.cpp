/*
 * Advance moves the frame clocks together, from one real frame length that it caps, scales and
 * smooths. UtcNow stands apart from them until a time is injected, and from then on it runs on the
 * frames too.
 */
#include "engine/base/Time.h"

#include <ctime>

#include "engine/base/Math.h"

Time::Clocks Time::clocks;

// A scale of 0 stops game time, while the unscaled clocks run on.
void Time::SetScale(float scale) { clocks.scale = scale > 0 ? std::min(scale, 100.0f) : 0; }

void Time::SetTargetFrameRate(int framesPerSecond) {
    clocks.targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}

namespace {

/// Unlike the standard steady clock, this one runs on while the machine sleeps.
std::chrono::nanoseconds SinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

UtcTime SteadyUtcNow() {
    // The wall clock is read just once, at the first call. Later changes to the device's clock
    // therefore cannot make the time jump.
    static const auto bootedAt = std::chrono::system_clock::now() - SinceBoot();
    return std::chrono::floor<std::chrono::milliseconds>(bootedAt + SinceBoot());
}

}  // namespace

UtcTime Time::UtcNow() {
    using namespace std::chrono;
    if (!clocks.injectedUtc) return SteadyUtcNow();
    return *clocks.injectedUtc + round<milliseconds>(duration<double>(clocks.sinceInjection));
}

void Time::SetUtcNow(UtcTime now) {
    clocks.injectedUtc = now;
    clocks.sinceInjection = 0;
}

void Time::Advance(float realSeconds) {
    constexpr float smoothing = 0.2f;
    realSeconds = realSeconds > 0 ? realSeconds : 0;
    // With a scale of 2, a frame of 0.5 s counts as 1/3 s unscaled and 2/3 s of game time, yet the
    // injected clock gains the full 0.5 s.
    clocks.unscaledDelta = std::min(realSeconds, longestFrame);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.smoothDelta = clocks.frame == 0 ? clocks.delta : Lerp(clocks.smoothDelta, clocks.delta, smoothing);
    clocks.now += clocks.delta;
    clocks.unscaled += clocks.unscaledDelta;
    clocks.sinceInjection += realSeconds;
    ++clocks.frame;
}

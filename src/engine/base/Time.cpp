#include "engine/base/Time.h"

#include "engine/base/Math.h"

Time::Clocks Time::clocks;

void Time::SetScale(float scale) { clocks.scale = scale > 0 ? std::min(scale, 100.0f) : 0; }

void Time::SetTargetFrameRate(int framesPerSecond) {
    clocks.targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}

UtcTime Time::UtcNow() {
    using namespace std::chrono;
    if (!clocks.injectedUtc) return floor<milliseconds>(system_clock::now());
    return *clocks.injectedUtc + round<milliseconds>(duration<double>(clocks.sinceInjection));
}

void Time::SetUtcNow(UtcTime now) {
    clocks.injectedUtc = now;
    clocks.sinceInjection = 0;
}

void Time::Advance(float realSeconds) {
    constexpr float smoothing = 0.2f;
    realSeconds = realSeconds > 0 ? realSeconds : 0;
    clocks.unscaledDelta = std::min(realSeconds, longestFrame);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.smoothDelta = clocks.frame == 0 ? clocks.delta : Lerp(clocks.smoothDelta, clocks.delta, smoothing);
    clocks.now += clocks.delta;
    clocks.unscaled += clocks.unscaledDelta;
    clocks.sinceInjection += realSeconds;
    ++clocks.frame;
}

/*
 * Moves a tween through its steps. Advance adds the frame's time, applies the amount from AmountAt
 * to the step's channels and carries any time left over into the next step, so one long frame can
 * finish several.
 */
#include "engine/tween/TweenState.h"

#include <limits>

#include "engine/base/Time.h"

float TweenStep::TotalSeconds() const {
    return loops == Tween::forever ? std::numeric_limits<float>::infinity() : seconds * static_cast<float>(loops);
}

float TweenStep::AmountAt(float time) const {
    const bool goesBack = loopMode == LoopMode::BackAndForth;
    // The value to rest on at the end: there and back, 2 loops end at 0 and 3 at 1.
    float progress = goesBack && loops % 2 == 0 ? 0 : 1;
    if (time < TotalSeconds() && seconds > 0) {
        progress = (goesBack ? PingPong(time, seconds) : Repeat(time, seconds)) / seconds;
    }
    const float amount = curve.IsEmpty() ? ApplyEase(ease, progress) : curve.Evaluate(progress);
    if (!shake) return amount;
    const float swing = shake->period > 0 ? std::sin(2 * pi * time / shake->period) : 0;
    // Fades as the amount nears 1: amplitude 0.5 at full swing and amount 0.25 gives 0.375.
    return shake->amplitude * swing * (1 - amount);
}

void TweenState::Advance(float seconds) {
    constexpr float tolerance = Time::tolerance;
    elapsed += seconds;
    while (IsRunning()) {
        TweenStep& step = StepAt(current);
        const float time = elapsed - step.delay;
        if (time < -tolerance) return;
        if (!std::exchange(hasBegun, true)) step.onStart.Raise();

        const bool isOver = time >= step.TotalSeconds() - tolerance;
        // Passing the exact total lands the last write on the end value, despite rounding or a
        // late frame.
        const float amount = step.AmountAt(isOver ? step.TotalSeconds() : std::max(time, 0.0f));
        for (std::size_t i = 0; i < step.channels.size() && IsRunning(); ++i) step.channels[i]->Apply(amount);
        if (IsRunning()) step.onUpdate.Raise();
        if (!isOver || !IsRunning()) return;

        // The state moves on before onComplete runs, so the callback finds this step already left
        // behind.
        elapsed = time - step.TotalSeconds();
        hasBegun = false;
        ++current;
        step.onComplete.Raise();
    }
}

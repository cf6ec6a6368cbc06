/*
 * Turns the share of time passed into the share of the way covered. ApplyEase answers both ends
 * itself and picks a shape for what lies between. Out and InOut take the shape as a function
 * pointer, so a family needs one function and its cases in the switch.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace {

// Each family is written once, in its `In` form; `Out` and `InOut` mirror it.
using EaseShape = float (*)(float);

// Turns the curve half round: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(EaseShape in, float t) { return 1 - in(1 - t); }

float InOut(EaseShape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Sine(float t) { return 1 - std::cos(t * pi / 2); }

float Quad(float t) { return t * t; }

float Cubic(float t) { return t * t * t; }

// Begins at 2^-10, about 0.001, and not at 0, so the exact start has to come from ApplyEase.
float Expo(float t) { return std::exp2(10 * (t - 1)); }

float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
    constexpr float overshoot = 1.70158f;  // swings a tenth of the way past the end
    // Negative until t is about 0.63, and lowest near t = 0.42, at about -0.1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    // The cosine is 1 at t = 1, so the swings end on the goal; at t = 0.85 it is -1 and the result
    // about -0.35.
    return Expo(t) * std::cos((1 - t) * 2 * pi / period);
}

/// Four parabolic arcs, each half as long and a quarter as high as the one after it.
float Bounce(float t) {
    // Runs backwards from the end: t = 0.5 gives 1.375, which falls on the arc around 1.5, at a
    // height of 0.25 - 0.125 * 0.125 = 0.234.
    const float time = (1 - t) * 2.75f;
    const auto arc = [time](float peak, float halfWidth) {
        return halfWidth * halfWidth - (time - peak) * (time - peak);
    };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5f, 0.5f);
    if (time < 2.5f) return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

}  // namespace

float ApplyEase(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::InSine: return Sine(progress);
        case Ease::OutSine: return Out(Sine, progress);
        case Ease::InOutSine: return InOut(Sine, progress);
        case Ease::InQuad: return Quad(progress);
        case Ease::OutQuad: return Out(Quad, progress);
        case Ease::InOutQuad: return InOut(Quad, progress);
        case Ease::InCubic: return Cubic(progress);
        case Ease::OutCubic: return Out(Cubic, progress);
        case Ease::InOutCubic: return InOut(Cubic, progress);
        case Ease::InExpo: return Expo(progress);
        case Ease::OutExpo: return Out(Expo, progress);
        case Ease::InOutExpo: return InOut(Expo, progress);
        case Ease::InCirc: return Circ(progress);
        case Ease::OutCirc: return Out(Circ, progress);
        case Ease::InOutCirc: return InOut(Circ, progress);
        case Ease::InBack: return Back(progress);
        case Ease::OutBack: return Out(Back, progress);
        case Ease::InOutBack: return InOut(Back, progress);
        case Ease::InElastic: return Elastic(progress);
        case Ease::OutElastic: return Out(Elastic, progress);
        case Ease::InOutElastic: return InOut(Elastic, progress);
        case Ease::InBounce: return Bounce(progress);
        case Ease::OutBounce: return Out(Bounce, progress);
        case Ease::InOutBounce: return InOut(Bounce, progress);
        case Ease::Step: return 0;
    }
    return progress;
}

#pragma once

#include <deque>
#include <optional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenChannel.h"

/// One stretch of a tween, with its own timing and callbacks.
struct TweenStep {
    struct Shake {
        float amplitude;
        float period;
    };

    float TotalSeconds() const;
    /// The share of the way done at that time after the delay.
    float AmountAt(float time) const;

    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    Curve curve;
    std::optional<Shake> shake;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    std::vector<std::unique_ptr<TweenChannel>> channels;
    Event<> onStart;
    Event<> onUpdate;
    Event<> onComplete;
};

/// A running tween: its steps, and how far it has come.
struct TweenState {
    bool IsRunning() const { return !isStopped && current < steps.size() && target && !component.IsGone(); }
    void Advance(float seconds);

    Ref<SceneObject> target;
    Watch component;
    std::deque<TweenStep> steps;  // a callback may add one while another is running
    std::size_t current = 0;
    float elapsed = 0;  ///< In the current step, its delay included.
    bool hasBegun = false;
    bool isStopped = false;
};

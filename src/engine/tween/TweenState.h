#pragma once

#include <memory>
#include <optional>
#include <vector>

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
    bool IsRunning() const { return !isStopped && current < StepCount() && target && !component.IsGone(); }
    void Advance(float seconds);

    std::size_t StepCount() const { return 1 + later.size(); }
    TweenStep& StepAt(std::size_t index) { return index == 0 ? first : *later[index - 1]; }
    TweenStep& LastStep() { return later.empty() ? first : *later.back(); }
    TweenStep& AddStep() { return *later.emplace_back(std::make_unique<TweenStep>()); }

    Ref<SceneObject> target;
    Watch component;
    // Most tweens have one step, kept here; each later one is held apart, since a callback may add one while another
    // is running.
    TweenStep first;
    std::vector<std::unique_ptr<TweenStep>> later;
    std::size_t current = 0;
    float elapsed = 0;  ///< In the current step, its delay included.
    bool hasBegun = false;
    bool isStopped = false;
};

#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/Math.h"

/// One property that a tween drives.
class TweenChannel {
public:
    virtual ~TweenChannel() = default;

    /// Makes the goal the start and the present value the goal.
    virtual void Reverse() = 0;
    /// Writes the value that lies `amount` of the way along; eases may go beyond 0..1.
    virtual void Apply(float amount) = 0;
};

/// A channel that blends from the value that a property has when it is first driven. It holds its reader and writer
/// as they are, so that driving a property of the target costs no more than the property's own setter.
template <class T, class Get = std::function<T()>, class Set = std::function<void(T)>>
class BlendChannel : public TweenChannel {
public:
    BlendChannel(Get getter, Set setter, T goal) : get(std::move(getter)), set(std::move(setter)), to(goal) {}

    void Reverse() override { from = std::exchange(to, get()); }

    void Apply(float amount) override {
        if (!from) from = get();
        set(amount == 1 ? to : Blend(*from, amount));
    }

private:
    T Blend(T start, float amount) const {
        if constexpr (std::is_same_v<T, Quat>) {
            return glm::slerp(start, to, amount);
        } else {
            return LerpUnclamped(start, to, amount);
        }
    }

    Get get;
    Set set;
    std::optional<T> from;
    T to;
};

/// A channel that follows the parabola through three points, passing the middle one half way.
class PathChannel : public TweenChannel {
public:
    PathChannel(std::function<void(Vec3)> setter, Vec3 first, Vec3 second, Vec3 third)
        : set(std::move(setter)), start(first), middle(second), end(third) {}

    void Reverse() override { std::swap(start, end); }

    void Apply(float t) override {
        set(start * ((1 - t) * (1 - 2 * t)) + middle * (4 * t * (1 - t)) + end * (t * (2 * t - 1)));
    }

private:
    std::function<void(Vec3)> set;
    Vec3 start;
    Vec3 middle;
    Vec3 end;
};

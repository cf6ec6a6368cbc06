#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Keyframes.h"
#include "engine/world/Component.h"

struct TweenState;

enum class LoopMode { Restart, BackAndForth };

/// Changes properties of one object over time, and is the handle by which that is stopped:
///
///     Tween::On(tile, 0.3f).LocalPosition(goal).LocalScale(0.2f).Eased(Ease::InCirc).OnComplete(this, &Goal::Count);
///
/// It runs on game time, on an inactive target too, and ends in silence when the target is destroyed. It takes its
/// first step in the frame that makes it, so it is over by the time a routine has waited as long. Each property starts
/// from the value that it has once the delay has passed. On an empty handle every operation does nothing.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    /// Linear, until told otherwise. A target that is gone gives an empty handle.
    static Tween On(const Ref<SceneObject>& target, float seconds);
    /// On the component's object; it also ends when the component alone is removed.
    static Tween On(const Component* target, float seconds);
    static void StopAllOn(const Ref<SceneObject>& target);
    static int CountRunning();

    Tween Position(Vec3 to);
    Tween LocalPosition(Vec3 to);
    Tween LocalScale(Vec3 to);
    Tween LocalScale(float to) { return LocalScale(Vec3(to)); }
    /// One coordinate (0 for x, 1 for y, 2 for z), leaving the others to whoever else moves them.
    Tween PositionAxis(int axis, float to);
    Tween LocalPositionAxis(int axis, float to);
    Tween LocalScaleAxis(int axis, float to);
    /// The shortest way round.
    Tween LocalRotation(Quat to);
    /// About the object's own axes, by any amount.
    Tween RotateBy(Vec3 degrees);
    /// The world position, along a curve that passes `middle` half way.
    Tween Path(Vec3 start, Vec3 middle, Vec3 end);
    /// These drive the target's `Tintable` component, and throw if it has none.
    Tween Tint(Color to);
    Tween Alpha(float to);
    Tween Value(float from, float to, std::function<void(float)> write);
    Tween Value(Vec3 from, Vec3 to, std::function<void(Vec3)> write);
    Tween Value(Color from, Color to, std::function<void(Color)> write);

    Tween Delay(float seconds);
    Tween Eased(Ease ease);
    /// The curve maps progress to the share of the way done; an empty one changes nothing.
    Tween Eased(Curve curve);
    /// The values given so far are where it starts, at once; it ends at the present ones.
    Tween From();
    /// Swings to either side of the start, by `amplitude` of the way to the goal at first, and dies down to the start.
    Tween Shake(float amplitude, float period);
    /// Plays that many times in all; there and back is two.
    Tween Loops(int count, LoopMode mode = LoopMode::Restart);
    /// Adds a step that follows the one before; whatever is set from here on belongs to the new step.
    Tween Then(float seconds);

    /// A callback that uses anything but the target names its owner, which is kept readable until it has run, even if
    /// destroyed. It is a lambda or a method of the owner; an empty one is ignored.
    Tween OnStart(Callback callback);
    Tween OnUpdate(Callback callback);
    Tween OnComplete(Callback callback);
    template <class Owner, class F>
    Tween OnStart(Owner* owner, F callback) {
        return OnStart(Bind(owner, std::move(callback)));
    }
    template <class Owner, class F>
    Tween OnUpdate(Owner* owner, F callback) {
        return OnUpdate(Bind(owner, std::move(callback)));
    }
    template <class Owner, class F>
    Tween OnComplete(Owner* owner, F callback) {
        return OnComplete(Bind(owner, std::move(callback)));
    }

    /// The seconds from its start to its end: every step with its delay and its loops. Infinite if it loops for
    /// ever, and 0 on an empty handle.
    float Duration() const;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Leaves the values where they are and calls nothing.
    void Stop();

private:
    template <class Owner, class F>
    static Callback Bind(Owner* owner, F callback) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return WhileReadable(owner, [owner, callback] { (owner->*callback)(); });
        } else {
            return WhileReadable(owner, std::move(callback));
        }
    }
    static Callback WhileReadable(const Tracked* owner, Callback callback);

    template <class F>
    Tween Edit(F change);
    template <class T, class Get, class Set>
    Tween Drive(Get get, Set set, T to);
    template <class T>
    Tween DriveValue(T from, T to, std::function<void(T)> write);
    Tween DriveAxis(Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), int axis, float to);

    std::weak_ptr<TweenState> state;
};

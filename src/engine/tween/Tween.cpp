/*
 * Builds tweens through chained handles and advances them as a frame step. The world's list owns
 * the states, while a handle holds a weak reference and so turns empty once its tween leaves the
 * list. On adds a state, and Edit hands that state and its last step to the setters that follow.
 * Drive, DriveValue and Path add channels to that step, and Then opens a new one, so the order of
 * calls matters. Stopping only sets a flag; Advance erases what no longer runs after its walk.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Guarded.h"
#include "engine/base/Time.h"
#include "engine/base/WorldState.h"
#include "engine/tween/TweenState.h"
#include "engine/world/Tintable.h"
#include "engine/world/World.h"

namespace {

/// The world's tweens, oldest first.
struct TweenList {
    void Advance() {
        // Those that the callbacks add wait for the next frame.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Refers to the state itself and not to its slot in the list, because a callback that
            // adds a tween may move the slots.
            TweenState& tween = *tweens[i];
            // A false result from Guarded stops this tween alone; the others still advance.
            if (!Guarded("a tween", tween.target.Get(), [&] { tween.Advance(Time::Delta()); })) tween.isStopped = true;
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
    }

    std::vector<std::shared_ptr<TweenState>> tweens;
};

// The component that the tween was made on comes first if it is tintable, then the first tintable
// one of the target.
Ref<Tintable> TintableOf(const TweenState& tween) {
    if (Ref<Tintable> named = Ref<Tracked>(tween.component.Get()).As<Tintable>()) return named;
    if (Ref<Tintable> first = tween.target->GetComponent<Tintable>()) return first;
    throw std::logic_error(tween.target->Path() + " has no colour to tween");
}

}  // namespace

FRAME_STEP(Tweens, [] { WorldState<TweenList>().Advance(); });

template <class F>
Tween Tween::Edit(F change) {
    // The lock keeps the state alive during the change. A tween that has ended takes no more
    // changes, even if it is still listed.
    if (const auto tween = state.lock(); tween && tween->IsRunning()) change(*tween, tween->LastStep());
    return *this;
}

template <class T, class Get, class Set>
Tween Tween::Drive(Get get, Set set, T to) {
    return Edit([&](TweenState& tween, TweenStep& step) {
        SceneObject* object = tween.target.Get();  // channels run only while the target lives
        const auto read = [object, get] { return std::invoke(get, *object); };
        const auto write = [object, set](T value) { std::invoke(set, *object, value); };
        // Nothing is read yet: the channel calls read at its first Apply, once the delay has
        // passed, or earlier if From reverses it.
        step.channels.push_back(std::make_unique<BlendChannel<T, decltype(read), decltype(write)>>(read, write, to));
    });
}

template <class T>
Tween Tween::DriveValue(T from, T to, std::function<void(T)> write) {
    return Edit([&](TweenState&, TweenStep& step) {
        // The start is fixed, so the getter just returns it; From can then swap the two ends like
        // those of a property.
        const auto start = [from] { return from; };
        step.channels.push_back(
            std::make_unique<BlendChannel<T, decltype(start), std::function<void(T)>>>(start, std::move(write), to));
    });
}

Tween Tween::DriveAxis(Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), int axis, float to) {
    // Checked before the lambdas are made, as they index the vector with it at each read and
    // write.
    if (axis < 0 || axis > 2) throw std::out_of_range("an axis is 0, 1 or 2");
    const auto setAxis = [=](SceneObject& object, float value) {
        // Fetches the whole vector afresh for each write, so that tweens on x and y of one object
        // do not undo each other.
        Vec3 vector = (object.*get)();
        vector[axis] = value;
        (object.*set)(vector);
    };
    return Drive([=](SceneObject& object) { return (object.*get)()[axis]; }, setAxis, to);
}

Tween Tween::On(const Ref<SceneObject>& target, float seconds) {
    Tween handle;
    if (!target) return handle;
    const auto tween = WorldState<TweenList>().tweens.emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    // A negative length counts as 0, and such a step reaches its end as soon as its delay is over.
    tween->first.seconds = std::max(0.0f, seconds);
    handle.state = tween;
    return handle;
}

Tween Tween::On(const Component* target, float seconds) {
    if (!target || !target->IsAlive()) return {};
    return On(target->Object(), seconds).Edit([&](TweenState& tween, TweenStep&) { tween.component = Watch(target); });
}

void Tween::StopAllOn(const Ref<SceneObject>& target) {
    for (const auto& tween : WorldState<TweenList>().tweens) {
        // Marks without erasing, since a callback may call this while Advance is walking the list.
        if (tween->target == target) tween->isStopped = true;
    }
}

int Tween::CountRunning() {
    // Stopped tweens stay listed until Advance erases them, so the length of the list could be too
    // high.
    return static_cast<int>(std::ranges::count_if(WorldState<TweenList>().tweens, &TweenState::IsRunning));
}

Tween Tween::Position(Vec3 to) { return Drive(&Transform::Position, &Transform::SetPosition, to); }

Tween Tween::LocalPosition(Vec3 to) { return Drive(&Transform::LocalPosition, &Transform::SetLocalPosition, to); }

Tween Tween::LocalScale(Vec3 to) { return Drive(&Transform::LocalScale, &Transform::SetLocalScale, to); }

Tween Tween::PositionAxis(int axis, float to) {
    return DriveAxis(&Transform::Position, &Transform::SetPosition, axis, to);
}

Tween Tween::LocalPositionAxis(int axis, float to) {
    return DriveAxis(&Transform::LocalPosition, &Transform::SetLocalPosition, axis, to);
}

Tween Tween::LocalScaleAxis(int axis, float to) {
    return DriveAxis(&Transform::LocalScale, &Transform::SetLocalScale, axis, to);
}

Tween Tween::LocalRotation(Quat to) { return Drive(&Transform::LocalRotation, &Transform::SetLocalRotation, to); }

Tween Tween::RotateBy(Vec3 degrees) {
    return Edit([&](TweenState& tween, TweenStep&) {
        // Blends angles and not rotations: 720 degrees goes round twice, where a blend between the
        // two rotations would see no turn at all.
        Value(Vec3(0), degrees, [object = tween.target, start = std::optional<Quat>()](Vec3 turn) mutable {
            // Taken at the first write and then kept, so that each turn is applied to the same
            // start and does not pile up from frame to frame.
            if (!start) start = object->LocalRotation();
            object->SetLocalRotation(*start * FromEuler(turn));
        });
    });
}

Tween Tween::Path(Vec3 start, Vec3 middle, Vec3 end) {
    return Edit([&](TweenState& tween, TweenStep& step) {
        const auto move = [object = tween.target](Vec3 position) { object->SetPosition(position); };
        step.channels.push_back(std::make_unique<PathChannel>(move, start, middle, end));
    });
}

Tween Tween::Tint(Color to) {
    return Edit([&](TweenState& tween, TweenStep&) {
        // Looked up once, when the call is made, and only inside Edit, so an empty handle does not
        // throw.
        const Ref<Tintable> tinted = TintableOf(tween);
        Drive([=](SceneObject&) { return tinted->Tint(); }, [=](SceneObject&, Color tint) { tinted->SetTint(tint); },
              to);
    });
}

Tween Tween::Alpha(float to) {
    return Edit([&](TweenState& tween, TweenStep&) {
        const Ref<Tintable> tinted = TintableOf(tween);
        Drive([=](SceneObject&) { return tinted->Alpha(); },
              [=](SceneObject&, float alpha) { tinted->SetAlpha(alpha); }, to);
    });
}

Tween Tween::Value(float from, float to, std::function<void(float)> write) {
    return DriveValue(from, to, std::move(write));
}

Tween Tween::Value(Vec3 from, Vec3 to, std::function<void(Vec3)> write) {
    return DriveValue(from, to, std::move(write));
}

Tween Tween::Value(Color from, Color to, std::function<void(Color)> write) {
    return DriveValue(from, to, std::move(write));
}

Tween Tween::Delay(float seconds) {
    // Counts from the end of the step before; a second call replaces the first.
    return Edit([&](TweenState&, TweenStep& step) { step.delay = std::max(0.0f, seconds); });
}

Tween Tween::Eased(Ease ease) {
    return Edit([&](TweenState&, TweenStep& step) { step.ease = ease; });
}

Tween Tween::Eased(Curve curve) {
    // A curve with keys takes the place of the step's ease in AmountAt.
    return Edit([&](TweenState&, TweenStep& step) { step.curve = std::move(curve); });
}

Tween Tween::From() {
    return Edit([](TweenState&, TweenStep& step) {
        for (const auto& channel : step.channels) {
            // The present value becomes the goal, and Apply(0) writes the new start without
            // waiting for the delay: with x at 0 and a goal of 5, x jumps to 5 and then returns to
            // 0. Channels added after this call are not reversed.
            channel->Reverse();
            channel->Apply(0);
        }
    });
}

Tween Tween::Shake(float amplitude, float period) {
    return Edit([&](TweenState&, TweenStep& step) { step.shake = {amplitude, period}; });
}

Tween Tween::Loops(int count, LoopMode mode) {
    return Edit([&](TweenState&, TweenStep& step) {
        // A negative count loops for ever, and 0 still plays once.
        step.loops = count < 0 ? forever : std::max(count, 1);
        step.loopMode = mode;
    });
}

float Tween::Duration() const {
    const auto tween = state.lock();
    if (!tween || !tween->IsRunning()) return 0;
    float seconds = 0;
    for (std::size_t i = 0; i < tween->StepCount(); ++i) {
        const TweenStep& step = tween->StepAt(i);
        // An endless step makes the whole sum infinite. Finished steps count too, so this is the
        // full length and not the time left.
        seconds += step.delay + step.TotalSeconds();
    }
    return seconds;
}

Tween Tween::Then(float seconds) {
    return Edit([&](TweenState& tween, TweenStep&) { tween.AddStep().seconds = std::max(0.0f, seconds); });
}

Tween Tween::OnStart(Callback callback) {
    return Edit([&](TweenState&, TweenStep& step) { step.onStart.Subscribe(std::move(callback)); });
}

Tween Tween::OnUpdate(Callback callback) {
    return Edit([&](TweenState&, TweenStep& step) { step.onUpdate.Subscribe(std::move(callback)); });
}

Tween Tween::OnComplete(Callback callback) {
    return Edit([&](TweenState&, TweenStep& step) { step.onComplete.Subscribe(std::move(callback)); });
}

bool Tween::IsRunning() const {
    const auto tween = state.lock();
    return tween && tween->IsRunning();
}

void Tween::Stop() {
    // Takes hold even within a step, as Advance asks IsRunning again before each channel and
    // before the callbacks that follow.
    if (const auto tween = state.lock()) tween->isStopped = true;
}

Callback Tween::WhileReadable(const Tracked* owner, Callback callback) {
    // An empty callback must stay empty; once wrapped it would pass for a real one.
    if (!callback) return {};
    // The captured reference lives as long as the callback does, and that keeps the owner
    // readable.
    return [kept = Ref<const Tracked>(owner), callback = std::move(callback)] {
        if (kept.Peek()) callback();
    };
}

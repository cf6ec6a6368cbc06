/*
 * Binds a clip's tracks to properties of an object tree, writes their values for a given time and
 * calls the clip's events. Start makes the bindings and notes the present pose, from which Pose
 * blends until the fade is over. Setting a property or calling an event can lead back into Start
 * or Interrupt; both raise `run`, and the loops here stop as soon as it differs from the number
 * they began with.
 */
#include "engine/animation/ClipRunner.h"

#include "engine/base/Log.h"

namespace {

float WrapTime(float time, float length, WrapMode wrap) {
    if (wrap == WrapMode::Loop) return Repeat(time, length);
    if (wrap == WrapMode::PingPong) return PingPong(time, length);
    // Once and Hold pose alike, at the nearer end; what sets them apart is up to the caller.
    return Clamp(time, 0, length);
}

/// The nearest object that has the method gets the call, so that a model's clip can reach the tile above it.
void Call(SceneObject& root, const ClipEvent& event) {
    for (Ref<SceneObject> object = event.path.empty() ? Ref(root) : root.FindChild(event.path); object;
         object = object->Parent()) {
        // All components of one object are asked, even after the first has taken the call; only
        // then does the search stop or climb to the parent.
        bool wasReceived = false;
        for (const Ref<Component>& component : object->Components())
            wasReceived |= component->CallMethod(event.method, event.argument);
        if (wasReceived) return;
    }
    Log::Error("[Clip] Nothing on {} receives the event {}", root.Path(), event.method);
}

}  // namespace

void ClipRunner::Start(SceneObject& root, AssetRef<Clip> next, float fadeSeconds, Leftovers leftovers) {
    ++run;
    clip = std::move(next);
    fadeLength = fadeSeconds;
    fadeElapsed = 0;
    const std::vector<Binding> previous = std::exchange(bindings, {});
    if (clip) {
        for (const Track& track : clip->Tracks()) {
            AnimatedProperty* property = Bind(root, track.target);
            // The present value is where the fade starts, so a start in the middle of another fade
            // goes on from the blended pose. The first key decides whether the whole track is
            // discrete.
            if (property) bindings.push_back({property, &track, property->Get(), !track.keys[0].discrete.IsNull()});
        }
    }
    if (leftovers == Leftovers::Stay) return;
    // Leftovers from an earlier start that are still on their way to rest are in this list too,
    // and set out again from where they are now.
    for (const Binding& old : previous) {
        if (!old.property->Exists() || std::ranges::find(bindings, old.property, &Binding::property) != bindings.end())
            continue;
        // In front, so that the clip wins where it drives a part of the same property.
        bindings.insert(bindings.begin(), {old.property, nullptr, old.property->Get(), old.isDiscrete});
    }
}

void ClipRunner::Pose(float time, WrapMode wrap) {
    time = clip ? WrapTime(time, clip->Length(), wrap) : 0;
    const bool isFading = IsFading();
    // A fade length of 0 counts as over from the start, so it is not divided by. With a fade of
    // 0.4 s, the weight is 0.5 after 0.2 s.
    const float weight = isFading ? ApplyEase(Ease::InOutSine, fadeElapsed / fadeLength) : 1;
    // Switching an object on runs its hooks, which may start another clip.
    const int thisRun = run;
    for (std::size_t i = 0; i < bindings.size() && run == thisRun; ++i) {
        // A copy, as setting a property may lead to Start, which replaces the vector.
        const auto [property, track, fadeFrom, isDiscrete] = bindings[i];
        if (!property->Exists()) continue;
        if (isDiscrete) {
            property->SetDiscrete(track ? track->KeyAt(time).discrete : property->RestDiscrete());
        } else {
            const Vec4 value = track ? track->ValueAt(time) : property->Rest();
            property->Set(isFading ? LerpUnclamped(fadeFrom, value, weight) : value);
        }
    }
    // Once the fade is over, the leftovers have just been put to rest and need no more writing.
    // After a new start the bindings are no longer this run's to clear.
    if (!isFading && run == thisRun) std::erase_if(bindings, [](const Binding& binding) { return !binding.track; });
}

void ClipRunner::CallEvents(SceneObject& root, float from, float to, WrapMode wrap) {
    if (!clip || clip->Events().empty()) return;
    // Keeps the clip and its events alive if one of them starts another clip.
    const AssetRef<Clip> playing = clip;
    const float period = playing->Length() * (wrap == WrapMode::PingPong ? 2.0f : 1.0f);
    const bool repeats = period > 0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong);
    // `from` can be just below 0, which would give lap -1.
    const int firstLap = repeats ? std::max(FloorToInt(from / period), 0) : 0;
    const int lastLap = repeats ? FloorToInt(to / period) : 0;
    const int thisRun = run;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const ClipEvent& event : playing->Events()) {
            // In a loop of 2 s, an event at 0.5 falls at 0.5, 2.5 and so on; the range from 1.9 to
            // 2.6 calls the one at 2.5.
            const float time = static_cast<float>(lap) * period + event.time;
            if (time > from && time <= to) Call(root, event);
            if (run != thisRun) return;
        }
    }
}

AnimatedProperty* ClipRunner::Bind(SceneObject& root, const TrackTarget& target) {
    // Searches by target alone, so a runner must stay with one root. Start relies on getting the
    // same pointer for the same target.
    const auto known = std::ranges::find(properties, target, &AnimatedProperty::Target);
    if (known != properties.end()) return known->Exists() ? &*known : nullptr;
    try {
        return &properties.emplace_back(root, target);
    } catch (const std::exception& error) {
        // A target that cannot be bound costs only its own track; the rest of the clip still
        // plays.
        Log::Error("[Clip] \"{}\" on {}: {}", clip->PlayName(), root.Path(), error.what());
        return nullptr;
    }
}

/*
 * Plays one clip at a time on an object's tree and keeps a ClipState for each clip that has been
 * asked for. Play, CrossFade and Queue end in Begin, which hands the clip to the runner; Animate
 * then moves the time on, poses the objects, calls the events and goes over to the queue at the
 * end. Hooks and events can call back into the player, so Animate compares the runner's run number
 * before it goes on.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(ClipPlayer, Component);

namespace {
// Summed frame times can fall a little short of an event or the end; this much is forgiven.
constexpr float clipPlayerTolerance = Time::tolerance;
}

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Field("clips", &ClipPlayer::clips)
        .Field("defaultClip", &ClipPlayer::defaultClip)
        .Field("playOnEnable", &ClipPlayer::playOnEnable)
        .Method("PlayClip", &ClipPlayer::PlayNamed);
}

void ClipPlayer::AddClip(AssetRef<Clip> clip) {
    if (!clip) return;
    // An empty name would make FindClip return the default clip, which would then be replaced by
    // mistake.
    const AssetRef<Clip> namesake = clip->PlayName().empty() ? nullptr : FindClip(clip->PlayName());
    if (namesake) {
        std::ranges::replace(clips, namesake, clip);
    } else {
        clips.push_back(std::move(clip));
    }
}

AssetRef<Clip> ClipPlayer::DefaultClip() const {
    if (!defaultClip.empty()) return FindClip(defaultClip);
    return clips.empty() ? nullptr : clips.front();
}

float ClipPlayer::Length(std::string_view name) const { return Check(name) ? FindClip(name)->Length() : 0; }

ClipState& ClipPlayer::State(std::string_view name) {
    const AssetRef<Clip> clip = FindClip(name);
    if (!clip) throw std::out_of_range(fmt::format("{} has no clip \"{}\"", DebugName(), name));
    // Looked up by clip, not by name, so a clip that replaced its namesake gets a state of its
    // own. The states are in a list, so `playing` and the queue can point at them while others are
    // added.
    const auto known = std::ranges::find(states, clip, &ClipState::clip);
    return known != states.end() ? *known : states.emplace_back(ClipState{.clip = clip, .wrap = clip->wrap});
}

void ClipPlayer::CrossFade(std::string_view name, float fadeSeconds) {
    if (!Check(name)) return;
    queue.clear();
    if (ClipState& state = State(name); &state != playing) Begin(state, fadeSeconds);
}

void ClipPlayer::Queue(std::string_view name, float fadeSeconds) {
    if (!Check(name)) return;
    if (playing) {
        queue.push_back({&State(name), fadeSeconds});
    } else {
        Begin(State(name), fadeSeconds);
    }
}

void ClipPlayer::Stop() {
    if (playing) std::exchange(playing, nullptr)->time = 0;
    queue.clear();
    // Ends a round of events that is under way and tells Animate not to go on.
    runner.Interrupt();
}

void ClipPlayer::Sample() {
    if (playing) runner.Pose(playing->time, playing->wrap);
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (playOnEnable && !playing) Play();
}

void ClipPlayer::Animate(float seconds) {
    if (!playing) return;
    const int run = runner.Run();
    const float before = playing->time;
    const bool includesStart = std::exchange(isAtStart, false) && before == 0;
    const float after = playing->time += seconds * playing->speed;
    const WrapMode wrap = playing->wrap;
    // Worked out before posing, as a hook that runs during Pose may change `playing`; `after` and
    // `wrap` are copies for the same reason.
    const bool hasEnded = HasEnded(before);
    // Finishes the fade at once, so that the last pose is the clip's own and not a blend.
    runner.AdvanceFade(hasEnded ? std::numeric_limits<float>::infinity() : seconds);
    runner.Pose(after + (hasEnded ? clipPlayerTolerance : 0), wrap);
    if (runner.Run() == run) {
        // Each frame starts just where the last one stopped, so an event is not called twice.
        // Events at time 0 need the earlier start, as they would otherwise lie before the range.
        runner.CallEvents(Object(), includesStart ? ClipRunner::beforeStart : before + clipPlayerTolerance,
                          after + clipPlayerTolerance, wrap);
    }
    if (!hasEnded || runner.Run() != run) return;

    if (queue.empty()) return Stop();
    const Queued next = queue.front();
    queue.erase(queue.begin());
    Begin(*next.state, next.fadeSeconds);
}

AssetRef<Clip> ClipPlayer::FindClip(std::string_view name) const {
    if (name.empty()) return DefaultClip();
    const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip && clip->PlayName() == name; });
    return found == clips.end() ? nullptr : *found;
}

bool ClipPlayer::Check(std::string_view name) const {
    if (HasClip(name)) return true;
    Log::Error("[{}] There is no clip \"{}\"", DebugName(), name);
    return false;
}

void ClipPlayer::Begin(ClipState& state, float fadeSeconds) {
    // Comes before the new state is looked at, so a clip that is queued after itself starts over.
    if (playing) playing->time = 0;
    playing = &state;
    isAtStart = true;
    // A clip that runs backwards starts from its end, unless a time has been set for it.
    if (state.speed < 0 && state.time == 0) state.time = state.Length();
    runner.Start(Object(), state.clip, fadeSeconds, ClipRunner::Leftovers::Stay);
}

bool ClipPlayer::HasEnded(float before) const {
    const float length = playing->Length();
    const float time = playing->time + clipPlayerTolerance;
    if (playing->wrap != WrapMode::Once && queue.empty()) return false;
    if (playing->speed < 0) return playing->time <= 0;
    if (playing->wrap == WrapMode::Once || playing->wrap == WrapMode::Hold || length <= 0) return time >= length;
    // Ends when a lap is completed: with a length of 2, going from 3.9 to 4.1 raises the count
    // from 1 to 2.
    return FloorToInt(time / length) > FloorToInt((before + clipPlayerTolerance) / length);
}

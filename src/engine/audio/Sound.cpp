#include "engine/audio/Sound.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WorldState.h"
#include "engine/types/TypeBuilder.h"
#include "engine/world/World.h"

Event<const std::string&> Sound::OnPosted;

namespace {

constexpr float effectFadeSeconds = 0.08f;
constexpr float backgroundFadeSeconds = 0.8f;
/// A cascade posts one event many times over; more than a few at once only add noise.
constexpr int mostHeardAtOnce = 4;

/// One post of an event that is still playing.
struct Posting {
    bool Matches(std::string_view name, const Ref<SceneObject>& on) const {
        return voice->IsPlaying() && event->Name() == name && (!on.Peek() || object.Watches(on.Peek()));
    }

    void Stop() const { voice->Stop(event->group == SoundGroup::Effects ? effectFadeSeconds : backgroundFadeSeconds); }

    AssetRef<SoundEvent> event;
    Watch object;
    Sound::MarkerHandler onMarker;
    std::shared_ptr<Voice> voice;
    double markedUntil = 0;
};

struct EventState {
    float pitch = 1;
    int lastVariant = -1;
};

/// An event that has been posted, with those of its clips that have been played. Both are small, so they are kept
/// across scene loads, which release every asset that nothing holds.
struct KnownEvent {
    AssetRef<SoundEvent> event;
    std::vector<AssetRef<AudioClip>> clips;
};

struct KnownEvents {
    std::map<std::string, KnownEvent, std::less<>> byName;
    /// What the assets' sources were when they were read.
    std::uint64_t sources = 0;
};

/// Lets go of the events before they would be read otherwise.
void ForgetChangedEvents() {
    KnownEvents& known = WorldState<KnownEvents>();
    if (const std::uint64_t sources = Assets::SourcesStamp(); sources != known.sources) {
        known.byName.clear();
        known.sources = sources;
    }
}

// Holding nothing, there is nothing to let go of, and the assets' sources need not be asked, even as the world ends.
void ForgetChangedEventsBeforeRelease() {
    if (!WorldState<KnownEvents>().byName.empty()) ForgetChangedEvents();
}

const bool forgetsChangedEvents = (Assets::OnReleasing(ForgetChangedEventsBeforeRelease), true);

struct Postings {
    std::vector<std::shared_ptr<Posting>> playing;
    std::map<std::string, EventState, std::less<>> stateByEvent;
    // Its own, so that no sound ever changes a game or a picture.
    RandomSource random;
};

Postings& ThePostings() { return WorldState<Postings>(); }

/// Null, with the reason logged, when there is no such event or it cannot be read.
KnownEvent* Know(std::string_view name) {
    ForgetChangedEvents();
    std::map<std::string, KnownEvent, std::less<>>& known = WorldState<KnownEvents>().byName;
    if (const auto found = known.find(name); found != known.end()) return &found->second;
    if (!Assets::Exists(SoundEvent::kind, name)) {
        Log::Warning("[Sound] There is no event \"{}\"", name);
        return nullptr;
    }
    AssetRef<SoundEvent> event = Assets::Load<SoundEvent>(name);
    if (!event) return nullptr;
    KnownEvent& added = known[std::string(name)];
    added.clips.resize(event->clips.size());
    added.event = std::move(event);
    return &added;
}

AssetRef<AudioClip> PickClip(KnownEvent& known, int& lastVariant) {
    const int count = static_cast<int>(known.clips.size());
    if (count == 0) return nullptr;
    lastVariant = (lastVariant + ThePostings().random.Range(1, count)) % count;
    AssetRef<AudioClip>& clip = known.clips[lastVariant];
    if (!clip) clip = Assets::Load<AudioClip>(known.event->clips[lastVariant]);
    return clip;
}

/// Keeps repeats of one event from piling up. False when one starts at this very moment, which the next would only
/// make louder.
bool MakeRoomFor(const SoundEvent& event) {
    std::vector<Voice*> heard;
    for (const auto& posting : ThePostings().playing) {
        if (posting->event.get() == &event && posting->voice->volume > 0) heard.push_back(posting->voice.get());
    }
    if (!heard.empty() && heard.back()->Elapsed() == 0 && heard.back()->IsPlaying()) return false;
    if (std::ssize(heard) >= mostHeardAtOnce) heard.front()->volume = 0;
    return true;
}

void ReportMarkers(Posting& posting) {
    const double from = std::exchange(posting.markedUntil, posting.voice->Elapsed());
    const double length = posting.voice->Length();
    for (const auto& [label, seconds] : posting.event->markers) {
        const double repeats = posting.event->loop && from > seconds ? std::ceil((from - seconds) / length) : 0;
        const double next = seconds + repeats * length;
        if (next >= from && next < posting.markedUntil) {
            Guarded("a sound marker", posting.object.Get(), [&, &label = label] { posting.onMarker(label); });
        }
    }
}

void Advance() {
    WorldState<Mixer>().Advance();
    // A marker's handler may post.
    for (const std::shared_ptr<Posting>& posting : std::vector(ThePostings().playing)) {
        if (posting->object.IsGone()) {
            if (posting->event->loop) posting->Stop();
        } else if (posting->onMarker) {
            ReportMarkers(*posting);
        }
    }
    std::erase_if(ThePostings().playing, [](const auto& posting) { return !posting->voice->IsPlaying(); });
}

}  // namespace

FRAME_STEP(Audio, Advance);

void Sound::Post(std::string_view name, const Ref<SceneObject>& object, MarkerHandler onMarker) {
    OnPosted.Raise(std::string(name));
    KnownEvent* known = Know(name);
    if (!known) return;
    std::map<std::string, EventState, std::less<>>& states = ThePostings().stateByEvent;
    auto found = states.find(name);
    if (found == states.end()) found = states.emplace(std::string(name), EventState{}).first;
    EventState& state = found->second;
    const AssetRef<AudioClip> clip = PickClip(*known, state.lastVariant);
    if (!clip) return;
    const AssetRef<SoundEvent> event = known->event;

    const std::shared_ptr<Voice> voice = WorldState<Mixer>().Start(clip, event->group, event->loop);
    voice->volume = event->loop || MakeRoomFor(*event) ? event->volume : 0;
    voice->pitch =
        event->pitch * state.pitch * (1 + ThePostings().random.Range(-event->pitchSpread, event->pitchSpread));
    if (event->loop && event->group != SoundGroup::Effects) voice->FadeIn(backgroundFadeSeconds);
    ThePostings().playing.push_back(
        std::make_shared<Posting>(Posting{event, Watch(object.Peek()), std::move(onMarker), voice}));
}

void Sound::Stop(std::string_view event, const Ref<SceneObject>& object) {
    for (const auto& posting : ThePostings().playing) {
        if (posting->Matches(event, object)) posting->Stop();
    }
}

bool Sound::IsPlaying(std::string_view event, const Ref<SceneObject>& object) {
    return std::ranges::any_of(ThePostings().playing,
                               [&](const auto& posting) { return posting->Matches(event, object); });
}

void Sound::SetEventPitch(std::string_view event, float pitch) {
    ThePostings().stateByEvent[std::string(event)].pitch = pitch;
}

float Sound::GroupVolume(SoundGroup group) { return WorldState<Mixer>().VolumeOf(group); }

void Sound::SetGroupVolume(SoundGroup group, float volume) {
    WorldState<Mixer>().VolumeOf(group) = Clamp(volume, 0.0f, 1.0f);
}

float Sound::ListenerVolume() { return WorldState<Mixer>().listenerVolume; }

void Sound::SetListenerVolume(float volume) { WorldState<Mixer>().listenerVolume = Clamp(volume, 0.0f, 1.0f); }

void Sound::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
    WorldState<Mixer>().TransitionTo(snapshot, seconds);
}

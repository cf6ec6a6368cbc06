/*
 * Plays a clip through one voice from the world's mixer, and one-shots through a list of further
 * voices. Starting, pausing and stopping the clip all let go of its voice through `StopClip`,
 * while `resumePosition` carries the place in the clip over to the next start.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/base/WorldState.h"
#include "engine/types/TypeBuilder.h"

namespace {

constexpr float stopFadeSeconds = 0.05f;

}  // namespace

REGISTER_TYPE(AudioSource, Component);

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("group", &AudioSource::group)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    if (!clip || !IsActiveAndEnabled()) return;
    StopClip();
    voice = WorldState<Mixer>().Start(clip, group, loop);
    // The exchange uses the position up: after a pause at 3 seconds this play starts at 3, and the
    // one after it at 0.
    voice->StartAt(std::exchange(resumePosition, 0), seconds);
    OnFieldsChanged();
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    std::erase_if(oneShots, [](const auto& earlier) { return earlier->IsOver(); });
    Voice& shot = *oneShots.emplace_back(WorldState<Mixer>().Start(oneShot, group, false));
    // Set once, since `OnFieldsChanged` reaches only the clip's voice.
    shot.volume = volume * volumeScale;
    shot.pitch = pitch;
}

void AudioSource::Pause() {
    // Read before the voice goes, because without one `Position` gives the old `resumePosition`.
    resumePosition = Position();
    StopClip();
}

void AudioSource::Stop() {
    resumePosition = 0;
    StopClip();
    for (const auto& shot : std::exchange(oneShots, {})) shot->Stop(stopFadeSeconds);
}

void AudioSource::StopClip() {
    if (voice) std::exchange(voice, nullptr)->Stop(stopFadeSeconds);
}

bool AudioSource::IsPlaying() const { return voice && voice->IsPlaying(); }

float AudioSource::Position() const { return IsPlaying() ? static_cast<float>(voice->Position()) : resumePosition; }

void AudioSource::SetPosition(float seconds) {
    if (!clip) return;
    resumePosition = Clamp(seconds, 0.0f, clip->seconds);
    // A playing clip is restarted from the new position; otherwise the position waits for the next
    // play.
    if (IsPlaying()) Play();
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    OnFieldsChanged();
}

void AudioSource::SetPitch(float newPitch) {
    pitch = newPitch;
    OnFieldsChanged();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnFieldsChanged() {
    if (!voice) return;
    voice->volume = volume;
    voice->pitch = pitch;
}

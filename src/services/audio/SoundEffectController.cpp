/*
 * Plays one sound through a ring of audio sources, so that one play can ring out while the next
 * starts on another source. InitComponent fills the ring and must run before any play, because the
 * play methods index into it. Play, PlayWithPitch and PlayQueued end in PlayDelayed, which moves
 * audioSrcIdx on. CanPlay gates these and PlayOneShot by the enabled state and the time since
 * lastTimePlayed.
 */
#include "services/audio/SoundEffectController.h"

#include "engine/Engine.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(SoundEffectController, Component);

void SoundEffectController::InitComponent(SoundEffect sndEffect) {
    sound = std::move(sndEffect);
    // A maxAudioSources of 0 or less still gives one source, which AudioSrc and the modulo in
    // PlayDelayed rely on.
    while (PoolSize() < std::max(sound.maxAudioSources, 1)) {
        const Ref<AudioSource> source = Object().AddComponent<AudioSource>();
        source->clip = sound.audioClip;
        source->loop = sound.loop;
        source->SetVolume(sound.volume);
        source->SetPitch(sound.pitch);
        audioSourceBuffer.push_back(source);
    }
}

void SoundEffectController::SetSoundClip(const AssetRef<AudioClip>& clip) {
    for (const Ref<AudioSource>& source : audioSourceBuffer) source->clip = clip;
}

bool SoundEffectController::CanPlay() const {
    // The tolerance lets through a play that falls short of the delay by a rounding error.
    return IsActiveAndEnabled() && Time::Now() - lastTimePlayed + Time::tolerance >= sound.delayUntilNextPlay;
}

void SoundEffectController::PlayWithPitch(float pitch) {
    if (!CanPlay()) return;
    // The index moves on only inside Play, so the pitch lands on the source that is about to
    // sound.
    audioSourceBuffer.at(audioSrcIdx)->SetPitch(pitch);
    Play();
}

void SoundEffectController::PlayDelayed(float delay) {
    if (!CanPlay()) return;
    AudioSource& source = *audioSourceBuffer.at(audioSrcIdx);
    // The pick replaces whatever clip the source had, including one given by SetSoundClip.
    if (!sound.randomAudioClips.empty()) source.clip = Random::Pick(sound.randomAudioClips);
    if (source.IsPlaying()) source.Stop();
    source.PlayDelayed(delay);
    lastTimePlayed = Time::Now();
    // With three sources the index runs 0, 1, 2, 0, so a fourth play cuts off the first if it
    // still sounds.
    audioSrcIdx = (audioSrcIdx + 1) % PoolSize();
}

void SoundEffectController::PlayOneShot(const AssetRef<AudioClip>& soundClip, float volumeScale) {
    if (!CanPlay()) return;
    lastTimePlayed = Time::Now();
    AudioSrc()->PlayOneShot(soundClip, Sound::ListenerVolume() * volumeScale);
}

void SoundEffectController::PlayQueued() {
    if (!CanPlay()) return;
    ++playPendingCount;
    if (!waitingForLateUpdate) StartRoutine(PlayInLateUpdate());
}

void SoundEffectController::Stop() {
    for (const Ref<AudioSource>& source : audioSourceBuffer) {
        if (source) source->Stop();
    }
}

void SoundEffectController::OnDisable() {
    Mute();
    // Deactivation ends the routine that would have cleared these.
    waitingForLateUpdate = false;
    playPendingCount = 0;
}

void SoundEffectController::OnDestroy() {
    for (const Ref<AudioSource>& source : audioSourceBuffer) {
        if (source) source->RemoveComponent();
    }
}

Routine SoundEffectController::PlayInLateUpdate() {
    waitingForLateUpdate = true;
    co_await EndOfFrame{};
    waitingForLateUpdate = false;
    // The count is zeroed before the plays start: five requests on a pool of three give three
    // plays, and the other two are not carried over.
    const int plays = std::min(std::exchange(playPendingCount, 0), PoolSize());
    for (int i = 0; i < plays; ++i) PlayDelayed(sound.multiplePlayDelay * static_cast<float>(i));
}

#pragma once

#include "engine/audio/AudioSource.h"
#include "services/audio/SoundEffect.h"

/// Plays one sound from a small pool of sources on its own object, each in turn.
class SoundEffectController : public Component {
public:
    /// Creates the pool, of at least one source.
    void InitComponent(SoundEffect sndEffect);

    const std::string& Id() const { return sound.id; }
    void SetId(std::string id) { sound.id = std::move(id); }
    const AssetRef<AudioClip>& SoundClip() const { return sound.audioClip; }
    /// Changes what the sources play, but not the record.
    void SetSoundClip(const AssetRef<AudioClip>& clip);
    int PoolSize() const { return static_cast<int>(audioSourceBuffer.size()); }
    // These two look at the first source only.
    Ref<AudioSource> AudioSrc() const { return audioSourceBuffer.at(0); }
    bool IsPlaying() const { return AudioSrc()->IsPlaying(); }

    bool CanPlay() const;
    void Play() { PlayDelayed(0); }
    /// The pitch stays on the source that played.
    void PlayWithPitch(float pitch);
    void PlayDelayed(float delay);
    void PlayOneShot(const AssetRef<AudioClip>& soundClip, float volumeScale = 1);
    /// Plays at the end of the frame. Several requests are spaced out, and those beyond the pool are dropped.
    void PlayQueued();
    void Stop();
    void Mute() { Stop(); }

private:
    void OnDisable() override;
    void OnDestroy() override;
    Routine PlayInLateUpdate();

    SoundEffect sound;
    std::vector<Ref<AudioSource>> audioSourceBuffer;
    int audioSrcIdx = 0;
    double lastTimePlayed = -99999;
    int playPendingCount = 0;
    bool waitingForLateUpdate = false;
};

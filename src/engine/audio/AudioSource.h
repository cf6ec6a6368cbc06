#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundAssets.h"
#include "engine/world/Component.h"

class Voice;

/// Plays one clip at a time, and any number of one-shots over it. It stops when disabled, and cannot play until
/// enabled.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// From the start, unless it was paused or given a position. Without a clip it does nothing.
    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1);
    void Pause();
    /// Stops the one-shots too, and rewinds.
    void Stop();
    /// Whether the clip is playing or waiting out its delay.
    bool IsPlaying() const;

    /// Seconds into the clip; 0 once it has stopped or ended.
    float Position() const;
    void SetPosition(float seconds);

    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch);

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFieldsChanged() override;

    // These take effect at the next play.
    AssetRef<AudioClip> clip;
    SoundGroup group = SoundGroup::Effects;
    bool loop = false;
    bool playOnEnable = false;

private:
    void StopClip();

    float volume = 1;
    float pitch = 1;
    float resumePosition = 0;
    std::shared_ptr<Voice> voice;
    std::vector<std::shared_ptr<Voice>> oneShots;
};

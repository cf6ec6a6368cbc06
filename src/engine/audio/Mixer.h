#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Voice.h"

/// The world's voices and the volumes that they pass through. Game code uses `Sound` and `AudioSource`.
class Mixer {
public:
    /// The voice is first heard at the end of this frame.
    std::shared_ptr<Voice> Start(AssetRef<AudioClip> clip, SoundGroup group, bool loop);
    void TransitionTo(const MixerSnapshot& snapshot, float seconds);
    float& VolumeOf(SoundGroup group) { return group == SoundGroup::Music ? musicVolume : effectsVolume; }
    /// Everything that scales a group: the listener, its volume and the snapshot.
    float GainOf(SoundGroup group) { return listenerVolume * VolumeOf(group) * LevelOf(group); }
    void Advance();

    float listenerVolume = 1;

private:
    float LevelOf(SoundGroup group) const;

    std::vector<std::shared_ptr<Voice>> voices;
    float musicVolume = 1;
    float effectsVolume = 1;
    MixerSnapshot origin;
    MixerSnapshot target;
    float transitionSeconds = 0;
    float transitionElapsed = 0;
};

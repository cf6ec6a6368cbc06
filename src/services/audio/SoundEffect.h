#pragma once

#include "engine/audio/SoundAssets.h"

/// How one pooled sound is played. Two with the same id are the same sound.
struct SoundEffect {
    static void Describe(TypeBuilder<SoundEffect>& type);

    SoundEffect() = default;
    /// Named after the clip.
    explicit SoundEffect(const AssetRef<AudioClip>& clip);
    SoundEffect(AssetRef<AudioClip> clip, std::string id, int maxAudioSources = 1);

    /// Takes the present volume, pitch and pan as the defaults.
    void ResetDefaults();
    bool Equals(const SoundEffect& other) const { return id == other.id; }

    std::string id;
    AssetRef<AudioClip> audioClip;
    /// When there are any, each play takes one of these.
    std::vector<AssetRef<AudioClip>> randomAudioClips;
    int maxAudioSources = 1;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    // Only recorded: the mixer neither pans nor ranks its voices.
    float pan = 0;
    int priority = 128;
    /// Seconds between the plays that one frame has queued.
    float multiplePlayDelay = 0.05f;
    /// The shortest time between any two plays.
    float delayUntilNextPlay = 0;

    float defaultVolume = 1;
    float defaultPitch = 1;
    float defaultPan = 0;
};

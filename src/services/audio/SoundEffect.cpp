/*
 * Lists the settings of a pooled sound that can be loaded by name, and builds a sound from a clip.
 */
#include "services/audio/SoundEffect.h"

#include "engine/Engine.h"

void SoundEffect::Describe(TypeBuilder<SoundEffect>& type) {
    type.Field("id", &SoundEffect::id);
    type.Field("audioClip", &SoundEffect::audioClip);
    type.Field("randomAudioClips", &SoundEffect::randomAudioClips);
    type.Field("maxAudioSources", &SoundEffect::maxAudioSources);
    type.Field("loop", &SoundEffect::loop);
    type.Field("volume", &SoundEffect::volume);
    type.Field("pitch", &SoundEffect::pitch);
    type.Field("pan", &SoundEffect::pan);
    type.Field("priority", &SoundEffect::priority);
    type.Field("multiplePlayDelay", &SoundEffect::multiplePlayDelay);
    type.Field("delayUntilNextPlay", &SoundEffect::delayUntilNextPlay);
}

// A null clip is accepted and gives an empty id. Since Equals compares ids alone, effects made
// without a clip all count as the same sound.
SoundEffect::SoundEffect(const AssetRef<AudioClip>& clip) : SoundEffect(clip, clip ? clip->Name() : "") {}

SoundEffect::SoundEffect(AssetRef<AudioClip> clip, std::string id, int maxAudioSources)
    : id(std::move(id)), audioClip(std::move(clip)), maxAudioSources(maxAudioSources) {}

// The defaults are not among the described fields. After a volume of 0.5 is loaded, defaultVolume
// stays 1 until this is called.
void SoundEffect::ResetDefaults() {
    defaultVolume = volume;
    defaultPitch = pitch;
    defaultPan = pan;
}

/*
 * Describes the fields of the sound assets to their type builders, and picks a snapshot's level
 * for a group.
 */
#include "engine/audio/SoundAssets.h"

#include "engine/types/TypeBuilder.h"

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("seconds", &AudioClip::seconds).Field("frequency", &AudioClip::frequency);
}

void SoundEvent::Describe(TypeBuilder<SoundEvent>& type) {
    // The clips are only names here; `PickClip` loads each one when it is first chosen.
    type.Field("clips", &SoundEvent::clips)
        .Field("volume", &SoundEvent::volume)
        .Field("pitch", &SoundEvent::pitch)
        .Field("pitchSpread", &SoundEvent::pitchSpread)
        .Field("loop", &SoundEvent::loop)
        .Field("group", &SoundEvent::group)
        .Field("markers", &SoundEvent::markers);
}

void MixerSnapshot::Describe(TypeBuilder<MixerSnapshot>& type) {
    type.Field("effects", &MixerSnapshot::effects)
        .Field("music", &MixerSnapshot::music)
        .Field("ambience", &MixerSnapshot::ambience);
}

float MixerSnapshot::LevelOf(SoundGroup group) const {
    switch (group) {
        case SoundGroup::Music: return music;
        case SoundGroup::Ambience: return ambience;
        // Effects land here, as would a value that has no case above.
        default: return effects;
    }
}

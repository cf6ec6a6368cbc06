#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/NamedEnum.h"

template <class T>
class TypeBuilder;

/// Ambience has a level of its own in a snapshot, and otherwise follows the volume of the effects.
NAMED_ENUM(SoundGroup, Effects, Music, Ambience);

/// A recorded sound. Only its length is loaded; its samples are read when a sound device needs them.
struct AudioClip : Asset {
    static constexpr std::string_view kind = "audio";
    static void Describe(TypeBuilder<AudioClip>& type);

    float seconds = 0;
    int frequency = 0;
};

/// What posting a name plays.
struct SoundEvent : Asset {
    static constexpr std::string_view kind = "sound";
    static void Describe(TypeBuilder<SoundEvent>& type);

    /// The names of its variants.
    std::vector<std::string> clips;
    float volume = 1;
    float pitch = 1;
    float pitchSpread = 0;
    bool loop = false;
    SoundGroup group = SoundGroup::Effects;
    /// Seconds into the clip, by label.
    std::map<std::string, float> markers;
};

/// A level for each group.
struct MixerSnapshot : Asset {
    static constexpr std::string_view kind = "snapshot";
    static void Describe(TypeBuilder<MixerSnapshot>& type);

    float LevelOf(SoundGroup group) const;

    float effects = 1;
    float music = 1;
    float ambience = 1;
};

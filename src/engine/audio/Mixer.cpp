/*
 * Holds the voices and blends the groups' levels between snapshots. Each frame moves the blend
 * first, then the voices with the resulting gains, and updates the speaker last.
 */
#include "engine/audio/Mixer.h"

#include <cmath>

#include "engine/base/Time.h"

std::shared_ptr<Voice> Mixer::Start(AssetRef<AudioClip> clip, SoundGroup group, bool loop) {
    return voices.emplace_back(std::make_shared<Voice>(std::move(clip), group, loop));
}

void Mixer::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
    // Taken before the target and times change, since `LevelOf` reads them; a transition cut short
    // continues from its blended level.
    origin.effects = LevelOf(SoundGroup::Effects);
    origin.music = LevelOf(SoundGroup::Music);
    origin.ambience = LevelOf(SoundGroup::Ambience);
    target = snapshot;
    transitionSeconds = seconds;
    transitionElapsed = 0;
}

float Mixer::LevelOf(SoundGroup group) const {
    // Also keeps a transition of 0 seconds from dividing by zero.
    if (transitionElapsed >= transitionSeconds) return target.LevelOf(group);
    return std::lerp(origin.LevelOf(group), target.LevelOf(group), transitionElapsed / transitionSeconds);
}

void Mixer::Advance() {
    transitionElapsed += Time::UnscaledDelta();
    for (const auto& voice : voices) voice->Advance(Time::UnscaledDelta(), GainOf(voice->Group()));
    std::erase_if(voices, [](const auto& voice) { return voice->IsOver(); });
    if (Speaker* speaker = Speaker::Current()) speaker->Update();
}

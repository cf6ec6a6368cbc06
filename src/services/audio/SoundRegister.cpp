/*
 * Passes a configured list of sounds to the SoundManager, either on waking, if registerOnAwake is
 * set, or when RegisterSounds is called.
 */
#include "services/audio/SoundRegister.h"

#include "engine/Engine.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(SoundRegister, Component);

void SoundRegister::Describe(TypeBuilder<SoundRegister>& type) {
    type.Field("registerSoundsList", &SoundRegister::registerSoundsList);
    type.Field("registerOnAwake", &SoundRegister::registerOnAwake);
}

void SoundRegister::RegisterSounds() {
    // The manager must have woken before this runs, since its instance is used without a check.
    for (const SoundEffect& sound : registerSoundsList) SoundManager::Instance()->RegisterSound(sound);
}

void SoundRegister::OnWake() {
    RemoveComponent();
    if (registerOnAwake) RegisterSounds();
}

#pragma once

#include <vector>

#include "engine/world/Component.h"
#include "services/audio/SoundEffect.h"

/// Hands its sounds to the scene's `SoundManager`. It removes itself as it wakes.
class SoundRegister : public Component {
public:
    static void Describe(TypeBuilder<SoundRegister>& type);

    void RegisterSounds();

private:
    void OnWake() override;

    std::vector<SoundEffect> registerSoundsList;
    bool registerOnAwake = false;
};

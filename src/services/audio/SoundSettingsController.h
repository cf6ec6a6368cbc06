#pragma once

#include "engine/widgets/Toggle.h"

/// The sound and music switches of a settings screen.
class SoundSettingsController : public Component {
public:
    static void Describe(TypeBuilder<SoundSettingsController>& type);

    void OnSoundToggle();
    void OnMusicToggle();

private:
    void OnEnable() override;

    Ref<Toggle> soundToggle;
    Ref<Toggle> musicToggle;
};

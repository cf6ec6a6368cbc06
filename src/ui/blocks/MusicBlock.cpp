/*
 * Plays through the main camera's object when no audio source is set, and ties the inherited audio
 * logic to the music switch.
 */
#include "ui/blocks/MusicBlock.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "ui/blocks/GenericSettings.h"

REGISTER_TYPE(MusicBlock, AudioBlock);

void MusicBlock::OnWake() {
    if (!audioSource) {
        if (const Ref<Camera> camera = Camera::Main()) audioSource = camera->Object();
    }
    AudioBlock::OnWake();
}

bool MusicBlock::IsSettingOn() const {
    const Ref<GenericSettings> settings = GenericSettings::Find(Object().Name());
    // Without settings music counts as on.
    return !settings || settings->Music();
}

void MusicBlock::OnSettingChanged(bool on) {
    AudioBlock::OnSettingChanged(on);
    // A track that already plays is not restarted.
    if (on && !IsPlayingSelf()) PlayFile();
}

Event<bool>* MusicBlock::SettingChanged(GenericSettings& settings) const { return &settings.OnMusicChanged; }

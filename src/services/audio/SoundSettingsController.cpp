/*
 * Ties two switches to the saved sound and music settings. OnEnable sets the switches from the
 * current state, and the toggle handlers carry a changed switch through SaveChange to the save and
 * on to MusicManager.
 */
#include "services/audio/SoundSettingsController.h"

#include "config/GameConstants.h"
#include "engine/audio/Sound.h"
#include "save/SaveKeys.h"
#include "services/audio/MusicManager.h"

REGISTER_TYPE(SoundSettingsController, Component);

namespace {

/// False when the save already says so, as when the screen has just set the switch from it.
bool SaveChange(const SavedKey<bool>& setting, bool isOn) {
    // Comparing first keeps a switch that merely mirrors the save from clicking, writing or
    // reaching MusicManager.
    if (setting.Value() == isOn) return false;
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    setting.SetValue(isOn);
    return true;
}

}  // namespace

void SoundSettingsController::Describe(TypeBuilder<SoundSettingsController>& type) {
    type.Field("soundToggle", &SoundSettingsController::soundToggle);
    type.Field("musicToggle", &SoundSettingsController::musicToggle);
    type.Method("OnSoundToggle", &SoundSettingsController::OnSoundToggle);
    type.Method("OnMusicToggle", &SoundSettingsController::OnMusicToggle);
}

void SoundSettingsController::OnSoundToggle() {
    const bool isOn = soundToggle->IsOn();
    // MusicManager is told the opposite of the switch: on gives false, off gives true. MuteMusic
    // below takes its argument the same way.
    if (SaveChange(SaveKeys::Sound, isOn)) MusicManager::Instance()->UpdateSoundVolume(!isOn);
}

void SoundSettingsController::OnMusicToggle() {
    const bool isOn = musicToggle->IsOn();
    if (SaveChange(SaveKeys::Music, isOn)) MusicManager::Instance()->MuteMusic(!isOn);
}

void SoundSettingsController::OnEnable() {
    if (soundToggle) soundToggle->SetOn(MusicManager::IsSoundEnabled());
    if (musicToggle) musicToggle->SetOn(MusicManager::IsMusicEnabled());
}

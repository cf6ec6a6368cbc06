/*
 * Chooses the music for each scene and sets the volumes of the music and effects groups. A scene
 * load first settles the ambience of the doors, then picks a piece, which PlayMusic starts on this
 * object in place of the last one. Markers in that piece come back through Notify and set the
 * pitch of the tuned effects. The saved switches are applied once at the start; later changes have
 * to come through MuteMusic and UpdateSoundVolume.
 */
#include "services/audio/MusicManager.h"

#include "config/GameConstants.h"
#include "engine/audio/Sound.h"
#include "save/SaveManager.h"
#include "services/GameSituation.h"
#include "services/audio/SFXModulation.h"

REGISTER_TYPE(MusicManager, Component);

namespace {

namespace SonvardEvents = GameConstants::SonvardEvents;

constexpr float secondsIntoAmbience = 9;
constexpr float secondsOutOfAmbience = 4;

/// Null for a room that has no music of its own.
const char* MusicOfRoom(std::string_view sceneName) {
    if (sceneName == GameConstants::Scenes::GRAND_STAIRCASE) return SonvardEvents::DecoMusic;
    if (sceneName == GameConstants::Scenes::DINING_ROOM) return SonvardEvents::DiningMusic;
    if (sceneName == GameConstants::Scenes::ODREYS_BEDROOM) return SonvardEvents::QMRMusic;
    if (sceneName == GameConstants::Scenes::LIBRARY) return SonvardEvents::LIBMusic;
    return nullptr;
}

}  // namespace

void MusicManager::Describe(TypeBuilder<MusicManager>& type) {
    type.Field("sfxMod", &MusicManager::sfxMod);
    type.Field("mainSnapshot", &MusicManager::mainSnapshot);
    type.Field("ambSnapshot", &MusicManager::ambSnapshot);
}

bool MusicManager::IsMusicEnabled() {
    // A save without this key counts as music on.
    return SaveManager::Instance()->GetBool(GameConstants::SaveFileKeys::Music, true);
}

bool MusicManager::IsSoundEnabled() {
    return SaveManager::Instance()->GetBool(GameConstants::SaveFileKeys::Sound, true);
}

void MusicManager::ApplySavedSwitches() {
    // The save stores whether a channel is on, while both calls ask whether it is muted, hence the
    // negations.
    MuteMusic(!IsMusicEnabled());
    UpdateSoundVolume(!IsSoundEnabled());
}

void MusicManager::UpdateMusicVolume() const {
    // Muting and adverts have separate flags, and either one silences the group. If the player has
    // muted the music, the end of an advert therefore leaves it at 0.
    Sound::SetGroupVolume(SoundGroup::Music, isMusicMuted || isAdPlaying ? 0 : 1);
}

void MusicManager::UpdateSoundVolume(bool isSoundMuted) {
    Sound::SetGroupVolume(SoundGroup::Effects, isSoundMuted ? 0 : 1);
}

void MusicManager::MuteMusic(bool mute) {
    isMusicMuted = mute;
    UpdateMusicVolume();
}

void MusicManager::AdStarted() {
    isAdPlaying = true;
    UpdateMusicVolume();
}

void MusicManager::AdFinished() {
    isAdPlaying = false;
    UpdateMusicVolume();
}

void MusicManager::PlayMusic(const std::string& musicEventName) {
    // Scene loads ask for their music again each time, so moving between scenes that share a piece
    // must not restart it.
    if (musicEventName == currentMusicEventName) return;
    // The name is empty until the first piece has been started, and then there is nothing to stop.
    if (!currentMusicEventName.empty()) Sound::Stop(currentMusicEventName, Object());
    if (Sound::IsPlaying(musicEventName, Object())) return;
    Sound::Post(musicEventName, Object(), [this](const std::string& label) { Notify(label); });
    currentMusicEventName = musicEventName;
}

void MusicManager::PlayGameMusic() { PlayMusic(SonvardEvents::Match3Music); }

void MusicManager::PlayGameEndMusic(bool wonGame) {
    // Does not touch currentMusicEventName, so the next PlayMusic still knows which piece to stop.
    Sound::Post(wonGame ? SonvardEvents::WinMusic : SonvardEvents::LoseMusic);
}

// Counts other than leaveDoors and enterDoors do nothing. The snapshots are optional: without them
// the ambience still starts and stops, but the mix does not fade.
void MusicManager::MusicAmbDoors(int musicCount) {
    if (musicCount == leaveDoors) {
        if (mainSnapshot) Sound::TransitionTo(*mainSnapshot, secondsOutOfAmbience);
        Sound::Stop(SonvardEvents::Ambience, Object());
    } else if (musicCount == enterDoors) {
        Sound::Post(SonvardEvents::Ambience, Object());
        if (ambSnapshot) Sound::TransitionTo(*ambSnapshot, secondsIntoAmbience);
    }
}

void MusicManager::OnSceneLoadedEvent() {
    const GameSituation situation = GameSituation::Current();
    if (situation.isInDoors) {
        MusicAmbDoors(enterDoors);
    } else if (Sound::IsPlaying(SonvardEvents::Ambience, Object())) {
        MusicAmbDoors(leaveDoors);
    }

    if (situation.isInSplash) PlayMusic(SonvardEvents::IntroMusic);
    if (!situation.isInCastle) return;
    // A room without its own music leaves the present piece running.
    if (const char* music = MusicOfRoom(situation.lastCastleSceneName)) PlayMusic(music);
}

void MusicManager::Notify(const std::string& markerLabel) {
    if (!sfxMod) return;
    // Labels must match the markers in the music exactly, capitals and brackets included. An
    // unknown label leaves the pitch as it is.
    if (markerLabel == "Start" || markerLabel == "Bb mod") {
        sfxMod->SFXMod(SFXModulation::homeKey);
    } else if (markerLabel == "G modulation (-3)") {
        sfxMod->SFXMod(SFXModulation::threeSemiTonesDown);
    } else if (markerLabel == "D major modulation (+3 from original)") {
        sfxMod->SFXMod(SFXModulation::eightSemiTonesDown);
    }
}

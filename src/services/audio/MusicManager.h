#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "engine/audio/SoundAssets.h"

class SFXModulation;

/// Plays one piece of music at a time, chosen by the scene, and owns the volumes of music and effects.
class MusicManager : public SingletonBehaviour<MusicManager> {
public:
    // For `MusicAmbDoors`.
    static constexpr int leaveDoors = 1;
    static constexpr int enterDoors = 2;

    static void Describe(TypeBuilder<MusicManager>& type);
    // The player's saved choices.
    static bool IsMusicEnabled();
    static bool IsSoundEnabled();

    void ApplySavedSwitches();
    void UpdateMusicVolume() const;
    /// Pooled sounds pass through the same volume.
    void UpdateSoundVolume(bool isSoundMuted);
    void MuteMusic(bool mute);
    void AdStarted();
    void AdFinished();

    /// What is playing already goes on without a restart.
    void PlayMusic(const std::string& musicEventName);
    void PlayGameMusic();
    /// Over the level's music, which goes on.
    void PlayGameEndMusic(bool wonGame);
    /// Fades the ambience of the doors screen in or out.
    void MusicAmbDoors(int musicCount);
    /// The application calls this after every scene load.
    void OnSceneLoadedEvent();
    /// Hears the music's markers, and tunes the board's sounds to its key.
    void Notify(const std::string& markerLabel);

private:
    void OnStart() override { ApplySavedSwitches(); }

    Ref<SFXModulation> sfxMod;
    AssetRef<MixerSnapshot> mainSnapshot;
    AssetRef<MixerSnapshot> ambSnapshot;

    bool isMusicMuted = false;
    bool isAdPlaying = false;
    std::string currentMusicEventName;
};

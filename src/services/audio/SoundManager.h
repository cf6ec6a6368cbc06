#pragma once

#include <map>

#include "services/audio/SoundEffectController.h"

/// Keeps a controller for each pooled sound of a scene. Only the controllers make sound: see `Item`.
class SoundManager : public Component {
public:
    static constexpr char internalSharedSndId[] = "_internal_shared";

    static void Describe(TypeBuilder<SoundManager>& type);
    /// The one that woke last; empty in a scene that has none.
    static Ref<SoundManager> Instance() { return instance; }

    /// Empty for an unknown id.
    Ref<SoundEffectController> Item(std::string_view soundId) const;
    int NumAllocatedAudioSources() const { return numAllocatedAudioSources; }

    /// Creates its controller; false for a duplicate.
    bool AddSound(SoundEffect soundEffect, bool checkForDuplicate = true);
    void RemoveSound(std::string_view soundId);
    /// Lists the sound as well as adding it.
    void RegisterSound(const SoundEffect& sndEffect, bool checkForDuplicate = true);
    /// Its controller stays.
    void UnregisterSound(std::string_view sndId);
    void SetMuteStateForAll(bool mute);

    /// Through the scene's manager, if the scene has one: `PlayOneShot` or `Play`.
    static void PlayInScene(std::string_view soundId, bool oneShot = false);

    // Playing through the manager is switched off: these only warn of an unknown id.
    void Play(std::string_view soundId) const { WarnIfUnknown(soundId, "Play"); }
    void PlayWithPitch(std::string_view soundId, float /*pitch*/) const { WarnIfUnknown(soundId, "Play"); }
    void PlayQueued(std::string_view soundId) const { WarnIfUnknown(soundId, "PlayQueued"); }
    void Stop(std::string_view soundId) const { WarnIfUnknown(soundId, "Stop"); }
    void PlayOneShot(std::string_view soundId, float /*volumeScale*/ = 1) const {
        WarnIfUnknown(soundId, "PlayOneShot");
    }
    void PlayOneShot(const Ref<SoundEffectController>& /*soundEffect*/, float /*volumeScale*/ = 1) const {}
    void PlayOneShot(const AssetRef<AudioClip>& /*soundClip*/, float /*volumeScale*/) const {}

private:
    void OnWake() override;
    void OnEnable() override { SetMuteStateForAll(false); }
    void OnDisable() override;
    void WarnIfUnknown(std::string_view soundId, std::string_view operation) const;

    static inline Ref<SoundManager> instance;

    std::vector<SoundEffect> registeredSoundsList;
    std::map<std::string, Ref<SoundEffectController>, std::less<>> soundsDictionary;
    int numAllocatedAudioSources = 0;
    Ref<SoundEffectController> sharedSndEffect;
};

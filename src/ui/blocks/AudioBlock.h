#pragma once

#include "ui/blocks/PlayableBlock.h"
#include "ui/blocks/SoundWrapper.h"

class GenericSettings;

/// Plays a sound clip of the resources on another object's audio source, while the sound setting is on.
class AudioBlock : public PlayableBlock {
public:
    static void Describe(TypeBuilder<AudioBlock>& type);

    void OnWake() override;
    /// Listens to its setting, and plays only while that is on.
    void PlaySelf() override;
    void StopSelf() override;
    void PauseSelf() override;
    bool IsPlayingSelf() const override;
    bool IsPausedSelf() const override;

    virtual float CurrentTime() const;
    virtual void SetCurrentTime(float seconds);
    /// Where the clip is, as the sound wrapper answers it.
    virtual float TimeLength() const;
    virtual void RegisterSettingChanged();
    virtual void UnregisterSettingChanged();
    virtual bool IsSettingOn() const;
    virtual void OnSettingChanged(bool on);

protected:
    /// The change event of the block's own setting, if there are settings.
    virtual Event<bool>* SettingChanged(GenericSettings& settings) const;
    void PlayFile();

    std::string audioFile;
    float startDelay = 0.5f;
    Ref<SceneObject> audioSource;
    Ref<SoundWrapper> cachedSoundWrapper;
    Ref<Component> cachedAudio;
};

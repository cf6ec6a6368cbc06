/*
 * Plays one sound file through SoundWrapper, on the component looked up on waking, and obeys a
 * setting. Playing first subscribes to that setting's change event and then starts the sound only
 * if the setting is on; stopping ends the subscription. Subclasses can choose another setting by
 * overriding SettingChanged and IsSettingOn, which must speak of the same one.
 */
#include "ui/blocks/AudioBlock.h"

#include "engine/Engine.h"
#include "ui/blocks/GenericSettings.h"

REGISTER_TYPE(AudioBlock, PlayableBlock);

void AudioBlock::Describe(TypeBuilder<AudioBlock>& type) {
    type.Field("audioFile", &AudioBlock::audioFile)
        .Field("startDelay", &AudioBlock::startDelay)
        .Field("audioSource", &AudioBlock::audioSource);
}

void AudioBlock::OnWake() {
    PlayableBlock::OnWake();
    cachedSoundWrapper = SoundWrapper::Instance();
    // Without a source the handle stays empty: the block then never starts a sound, and reports
    // time and length as 0.
    if (audioSource) cachedAudio = cachedSoundWrapper->GetSoundComponent(*audioSource);
}

void AudioBlock::PlaySelf() {
    if (audioFile.empty() || !cachedAudio) return;
    // Comes before the test of the setting, so the block listens even when the setting keeps it
    // silent.
    RegisterSettingChanged();
    if (IsSettingOn()) PlayFile();
}

// The delay is left to the sound wrapper, so no call is pending in the block itself.
void AudioBlock::PlayFile() { cachedSoundWrapper->PlaySoundFile(cachedAudio, audioFile, startDelay); }

void AudioBlock::StopSelf() {
    UnregisterSettingChanged();
    cachedSoundWrapper->StopSound(cachedAudio);
}

// The subscription stays, so changes of the setting still reach a paused block.
void AudioBlock::PauseSelf() { cachedSoundWrapper->PauseSound(cachedAudio); }

bool AudioBlock::IsPlayingSelf() const { return cachedAudio && cachedSoundWrapper->IsPlaying(cachedAudio); }

bool AudioBlock::IsPausedSelf() const { return cachedAudio && cachedSoundWrapper->IsPaused(cachedAudio); }

float AudioBlock::CurrentTime() const { return cachedAudio ? cachedSoundWrapper->GetCurrentTime(cachedAudio) : 0; }

void AudioBlock::SetCurrentTime(float seconds) {
    if (cachedAudio) cachedSoundWrapper->SetCurrentTime(cachedAudio, seconds);
}

float AudioBlock::TimeLength() const { return cachedAudio ? cachedSoundWrapper->GetTimeLength(cachedAudio) : 0; }

void AudioBlock::RegisterSettingChanged() {
    const Ref<GenericSettings> settings = GenericSettings::Find(Object().Name());
    // A null event, from missing settings or from an override, means there is nothing to listen
    // to.
    if (Event<bool>* changed = settings ? SettingChanged(*settings) : nullptr) {
        // Playing again while it listens does not make it hear twice.
        changed->Unsubscribe(this, &AudioBlock::OnSettingChanged);
        changed->Subscribe(this, &AudioBlock::OnSettingChanged);
    }
}

void AudioBlock::UnregisterSettingChanged() {
    const Ref<GenericSettings> settings = GenericSettings::Instance();
    if (Event<bool>* changed = settings ? SettingChanged(*settings) : nullptr) {
        changed->Unsubscribe(this, &AudioBlock::OnSettingChanged);
    }
}

bool AudioBlock::IsSettingOn() const {
    const Ref<GenericSettings> settings = GenericSettings::Find(Object().Name());
    // Without settings the sound counts as on.
    return !settings || settings->Sound();
}

Event<bool>* AudioBlock::SettingChanged(GenericSettings& settings) const { return &settings.OnSoundChanged; }

void AudioBlock::OnSettingChanged(bool on) {
    // Stops the sound but not the subscription. Turning the setting on again starts nothing here;
    // that takes another PlaySelf.
    if (!on && IsPlayingSelf()) cachedSoundWrapper->StopSound(cachedAudio);
}

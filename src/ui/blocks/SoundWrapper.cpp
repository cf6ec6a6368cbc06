/*
 * Turns calls on an opaque component handle into calls on its AudioSource. Every operation looks
 * the source up anew through SourceOf and does nothing, or answers false or 0, when there is none.
 * Playing a file swaps the clip and then goes through PlaySound.
 */
#include "ui/blocks/SoundWrapper.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"

namespace {

AudioSource* SourceOf(const Ref<Component>& source) { return source.As<AudioSource>().Get(); }

}  // namespace

Ref<SoundWrapper> SoundWrapper::Instance() { return WorldState<SoundWrapper>(); }

Ref<Component> SoundWrapper::GetSoundComponent(const SceneObject& object) { return object.GetComponent<AudioSource>(); }

void SoundWrapper::PlaySound(const Ref<Component>& source, float delay) {
    // A negative delay plays at once.
    if (AudioSource* audio = SourceOf(source)) audio->PlayDelayed(std::max(delay, 0.0f));
}

void SoundWrapper::PlaySoundFile(const Ref<Component>& source, std::string_view fileName, float delay) {
    AudioSource* audio = SourceOf(source);
    if (!audio) return;
    // Stops the old clip before it is replaced; if the new one is not found, the source is left
    // stopped and without a clip.
    audio->Stop();
    audio->clip = Resources::Load<AudioClip>(fileName);
    if (!audio->clip) {
        Log::Error("[SoundWrapper] There is no sound clip \"{}\" for {}", fileName, audio->DebugName());
        return;
    }
    PlaySound(source, delay);
}

void SoundWrapper::StopSound(const Ref<Component>& source) {
    if (AudioSource* audio = SourceOf(source)) audio->Stop();
}

void SoundWrapper::PauseSound(const Ref<Component>& source) {
    // Pausing a source that does not play is skipped.
    if (AudioSource* audio = SourceOf(source); audio && audio->IsPlaying()) audio->Pause();
}

bool SoundWrapper::IsPlaying(const Ref<Component>& source) {
    const AudioSource* audio = SourceOf(source);
    return audio && audio->IsPlaying();
}

bool SoundWrapper::IsPaused(const Ref<Component>& source) {
    const AudioSource* audio = SourceOf(source);
    // Paused is inferred from the position: a silent source at 2.5 seconds counts as paused, one
    // at 0 as stopped.
    return audio && !audio->IsPlaying() && audio->Position() > 0;
}

float SoundWrapper::GetCurrentTime(const Ref<Component>& source) {
    const AudioSource* audio = SourceOf(source);
    return audio && audio->clip ? audio->Position() : 0;
}

void SoundWrapper::SetCurrentTime(const Ref<Component>& source, float seconds) {
    AudioSource* audio = SourceOf(source);
    if (!audio || !audio->clip) return;
    const int frequency = audio->clip->frequency;
    // At 44100 samples a second, 0.50001 seconds is 22050.441 samples, cut to 22050, which gives
    // 0.5. Without a usable frequency the time is set as given.
    audio->SetPosition(frequency > 0 ? std::floor(seconds * frequency) / frequency : seconds);
}

float SoundWrapper::GetTimeLength(const Ref<Component>& source) { return GetCurrentTime(source); }

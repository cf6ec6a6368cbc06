#pragma once

#include "engine/world/Component.h"

/// How blocks reach an audio source, which they hold only as the handle that `GetSoundComponent` gives.
class SoundWrapper : public Tracked {
public:
    static Ref<SoundWrapper> Instance();

    virtual Ref<Component> GetSoundComponent(const SceneObject& object);
    /// Plays the source's clip after that many seconds.
    virtual void PlaySound(const Ref<Component>& source, float delay);
    /// Gives the source the sound clip of that resource, from its start, and plays it; a path that holds none is
    /// logged.
    virtual void PlaySoundFile(const Ref<Component>& source, std::string_view fileName, float delay);
    virtual void StopSound(const Ref<Component>& source);
    virtual void PauseSound(const Ref<Component>& source);
    virtual bool IsPlaying(const Ref<Component>& source);
    /// Stopped part of the way through.
    virtual bool IsPaused(const Ref<Component>& source);
    /// Seconds into the clip; 0 without one.
    virtual float GetCurrentTime(const Ref<Component>& source);
    /// Rounded down to a whole sample.
    virtual void SetCurrentTime(const Ref<Component>& source, float seconds);
    /// The same as `GetCurrentTime`: where the clip is, not how long it is.
    virtual float GetTimeLength(const Ref<Component>& source);
};

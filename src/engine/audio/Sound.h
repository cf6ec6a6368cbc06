#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/SoundAssets.h"
#include "engine/base/Event.h"
#include "engine/world/SceneObject.h"

/// Named sound events and the mix. What is playing follows the frames, at any time scale, with or without a device.
namespace Sound {

using MarkerHandler = std::function<void(const std::string& label)>;

/// Raised for every post, of an unknown event too.
extern Event<const std::string&> OnPosted;

/// Plays an event, on an object if one is given; an unknown event is a warning. A looping event ends with its object,
/// any other rings out. `onMarker` hears of the event's markers for as long as the object lives.
void Post(std::string_view event, const Ref<SceneObject>& object = nullptr, MarkerHandler onMarker = {});
/// Stops the event on that object, or everywhere without one. It fades out, and no longer counts as playing.
void Stop(std::string_view event, const Ref<SceneObject>& object = nullptr);
/// On that object, or anywhere without one.
bool IsPlaying(std::string_view event, const Ref<SceneObject>& object = nullptr);
/// A factor on the pitch of the event's later posts.
void SetEventPitch(std::string_view event, float pitch);

float GroupVolume(SoundGroup group);
void SetGroupVolume(SoundGroup group, float volume);
/// The volume of everything.
float ListenerVolume();
void SetListenerVolume(float volume);
/// Moves the groups' levels from where they are to the snapshot's.
void TransitionTo(const MixerSnapshot& snapshot, float seconds);

}  // namespace Sound

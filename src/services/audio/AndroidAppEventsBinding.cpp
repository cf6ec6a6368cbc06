/*
 * Passes changes of the device's ringer on to a scene object as messages. Registering and
 * unregistering use the same Registration state as the owner of the subscription, which is how one
 * finds what the other added.
 */
#include "services/audio/AndroidAppEventsBinding.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"

namespace AndroidAppEventsBinding {
namespace {

/// Owns the one subscription.
struct Registration : Tracked {};

}  // namespace

std::string GetOSRingerMode() {
    switch (Device::Current().Ringer()) {
        case RingerMode::Silent: return "silent";
        case RingerMode::Vibrate: return "vibrate";
        default: return "normal";
    }
}

void RegisterAudioMgrEventsHandler(const std::string& handlerGameObjName,
                                   const std::string& ringerModeChangedEventName) {
    // Drops the earlier subscription first, so registering twice still gives one message per
    // change.
    UnregisterAudioMgrEventsHandler();
    // Both names are captured by copy because the callback outlives this call. The object is
    // looked up anew at each change, and if none has that name the change is skipped.
    Device::Current().OnRingerChanged.Subscribe(&WorldState<Registration>(), [=] {
        if (const Ref<SceneObject> handler = SceneObject::Find(handlerGameObjName)) {
            handler->SendMessage(ringerModeChangedEventName, GetOSRingerMode());
        }
    });
}

void UnregisterAudioMgrEventsHandler() {
    Device::Current().OnRingerChanged.UnsubscribeAll(&WorldState<Registration>());
}

}  // namespace AndroidAppEventsBinding

/*
 * Keeps the listener volume in step with the ringer. The first instance to wake stays across
 * scenes and registers its object's name with the binding, which then sends it each new mode as a
 * message. Registration reports changes only, so the present mode is also read at the start and
 * after a pause.
 */
#include "services/audio/AndroidAudioEventsHandler.h"

#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "services/audio/AndroidAppEventsBinding.h"

REGISTER_TYPE(AndroidAudioEventsHandler, Component);

namespace {

bool IsSilent(std::string_view ringerMode) { return ringerMode == "silent" || ringerMode == "vibrate"; }

}  // namespace

void AndroidAudioEventsHandler::Describe(TypeBuilder<AndroidAudioEventsHandler>& type) {
    // The message is delivered by name, so the method must be registered under the same constant
    // that Listen hands over.
    type.Method(strRingerModeChangedEventName, &AndroidAudioEventsHandler::AndroidRingerModeChangedEvent);
}

Ref<AndroidAudioEventsHandler> AndroidAudioEventsHandler::Instance() {
    // OnWake is what fills in the instance, so the return below relies on the component waking
    // while it is added.
    if (!instance) SceneObject::Create("AndroidAudioEventsHandler")->AddComponent<AndroidAudioEventsHandler>();
    return instance;
}

bool AndroidAudioEventsHandler::IsOSSoundEnabled() { return !IsSilent(AndroidAppEventsBinding::GetOSRingerMode()); }

void AndroidAudioEventsHandler::UpdateAudioRingerMode(std::string_view ringerMode) {
    if (IsSilent(ringerMode)) {
        Sound::SetListenerVolume(0);
    } else if (ringerMode == "normal") {
        Sound::SetListenerVolume(1);
    }
}

void AndroidAudioEventsHandler::SyncAudioToOSSoundMode() {
    UpdateAudioRingerMode(AndroidAppEventsBinding::GetOSRingerMode());
}

void AndroidAudioEventsHandler::OnWake() {
    if (instance) {
        Log::Warning("[AndroidAudioEventsHandler] Another instance of this singleton is present in the scene: {}",
                     Scenes::ActiveName());
        // A second instance removes its whole object and returns before Listen, so the
        // registration of the first is left in place.
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
    Listen();
}

void AndroidAudioEventsHandler::OnAppPause(bool paused) {
    if (paused) {
        AndroidAppEventsBinding::UnregisterAudioMgrEventsHandler();
    } else {
        Listen();
        // Changes made during the pause were not heard, so the mode has to be read again.
        SyncAudioToOSSoundMode();
    }
}

void AndroidAudioEventsHandler::OnAppQuit() { AndroidAppEventsBinding::UnregisterAudioMgrEventsHandler(); }

void AndroidAudioEventsHandler::Listen() const {
    AndroidAppEventsBinding::RegisterAudioMgrEventsHandler(Object().Name(), strRingerModeChangedEventName);
}

/*
 * Switches the listener volume between 0 and its earlier value. That volume is the real state, and
 * isAudioEnabled is a copy renewed from it.
 */
#include "services/audio/AppAudioHandler.h"

#include "engine/audio/Sound.h"

REGISTER_TYPE(AppAudioHandler, Component);

void AppAudioHandler::Describe(TypeBuilder<AppAudioHandler>& type) {
    type.Method("SetAudioState", &AppAudioHandler::SetAudioState);
}

bool AppAudioHandler::IsAudioEnabled() {
    UpdateStatus();
    return isAudioEnabled;
}

void AppAudioHandler::SetAudioEnabled(bool enable) {
    // Without this return, disabling twice would store 0 over the remembered volume. Disabling at
    // 0.6 remembers 0.6, and enabling brings it back.
    if (enable == IsAudioEnabled()) return;
    if (!enable) volumeCache = Sound::ListenerVolume();
    Sound::SetListenerVolume(enable ? volumeCache.value_or(1) : 0);
    isAudioEnabled = enable;
}

void AppAudioHandler::SetAudioState(const std::string& strIsEnabled) {
    SetAudioEnabled(Strings::EqualIgnoringCase(strIsEnabled, "true"));
}

void AppAudioHandler::UpdateStatus() { isAudioEnabled = Sound::ListenerVolume() > 0; }

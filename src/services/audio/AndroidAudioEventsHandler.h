/*
 * Declares the component that links the ringer to the game's volume. Messages and direct
 * synchronisation both end in UpdateAudioRingerMode, so the rules for each mode stand in one
 * place.
 */
#pragma once

#include "engine/world/Component.h"

/// Silences the game while the device's ringer is off.
class AndroidAudioEventsHandler : public Component {
public:
    static constexpr char strRingerModeChangedEventName[] = "AndroidRingerModeChangedEvent";

    static void Describe(TypeBuilder<AndroidAudioEventsHandler>& type);
    static Ref<AndroidAudioEventsHandler> Instance();
    static bool IsOSSoundEnabled();
    /// An unknown mode changes nothing.
    static void UpdateAudioRingerMode(std::string_view ringerMode);
    static void SyncAudioToOSSoundMode();

    // Reached by message with the mode as its text, for example "vibrate", which mutes just as
    // "silent" does.
    void AndroidRingerModeChangedEvent(const std::string& eventMsg) { UpdateAudioRingerMode(eventMsg); }

private:
    void OnWake() override;
    void OnStart() override { SyncAudioToOSSoundMode(); }
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void Listen() const;

    static inline Ref<AndroidAudioEventsHandler> instance;
};

#pragma once

#include <string>

/// The device's ringer, whose modes are the texts "silent", "vibrate" and "normal".
namespace AndroidAppEventsBinding {

std::string GetOSRingerMode();
/// From now on the object of that name gets that message, with the new mode, whenever the ringer changes.
void RegisterAudioMgrEventsHandler(const std::string& handlerGameObjName,
                                   const std::string& ringerModeChangedEventName);
void UnregisterAudioMgrEventsHandler();

}  // namespace AndroidAppEventsBinding

/*
 * Answers as a device would from fields that a test can set, and keeps what it is asked in
 * containers that the test can read back.
 */
#include "engine/platform/RecordingDevice.h"

RecordingDevice& RecordingDevice::Current() { return dynamic_cast<RecordingDevice&>(Device::Current()); }

int RecordingDevice::ScheduleNotification(const LocalNotification& notification) {
    // Ids count up from 1, and a cancelled one is not given out again.
    notifications[++lastNotificationId] = notification;
    return lastNotificationId;
}

void RecordingDevice::CancelNotificationsSaying(const std::string& message) {
    std::erase_if(notifications, [&](const auto& entry) { return entry.second.message == message; });
}

bool RecordingDevice::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return opensUrls;
}

std::unique_ptr<WebRequest> RecordingDevice::Fetch(const std::string& url) {
    fetchedUrls.push_back(url);
    return url.starts_with("http://127.0.0.1:") ? WebRequest::Get(url) : WebRequest::Failed("The device is offline");
}

void RecordingDevice::SetRinger(RingerMode mode) {
    // Setting the same mode again raises nothing.
    if (mode != ringer) {
        ringer = mode;
        OnRingerChanged.Raise(mode);
    }
}

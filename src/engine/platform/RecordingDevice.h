#pragma once

#include <map>
#include <vector>

#include "engine/platform/Device.h"

/// A device for tests and playtests: it notes what it is asked, and reaches nothing beyond the loopback address.
class RecordingDevice : public Device {
public:
    /// The current device. Throws when another kind is installed.
    static RecordingDevice& Current();

    int ScheduleNotification(const LocalNotification& notification) override;
    void CancelNotification(int id) override { notifications.erase(id); }
    void CancelNotificationsSaying(const std::string& message) override;
    DeviceLocale Locale() const override { return locale; }
    std::string Model() const override { return model; }
    int ApiLevel() const override { return apiLevel; }
    int ShaderLevel() const override { return shaderLevel; }
    std::optional<std::filesystem::path> ExternalStorageFolder() const override { return externalStorageFolder; }
    RingerMode Ringer() const override { return ringer; }
    bool OpenUrl(const std::string& url) override;
    std::unique_ptr<WebRequest> Fetch(const std::string& url) override;

    /// Presses a button of the dialog that is showing.
    using Device::AnswerDialog;
    void SetRinger(RingerMode mode);

    DeviceLocale locale;
    std::string model = "Recorder";
    int apiLevel = 0;
    int shaderLevel = 30;
    std::optional<std::filesystem::path> externalStorageFolder;

    /// Those scheduled and not cancelled, by id.
    std::map<int, LocalNotification> notifications;
    std::vector<std::string> openedUrls;
    /// False stands for a device on which nothing opens a page: the addresses are still noted.
    bool opensUrls = true;
    std::vector<std::string> fetchedUrls;

private:
    RingerMode ringer = RingerMode::Normal;
    int lastNotificationId = 0;
};

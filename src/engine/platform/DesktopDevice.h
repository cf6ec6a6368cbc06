#pragma once

#include "engine/platform/Device.h"

/// A desktop computer. It has no ringer and cannot notify a player once the game is closed, and its log says so.
class DesktopDevice : public Device {
public:
    int ScheduleNotification(const LocalNotification& notification) override;
    void CancelNotification(int /*id*/) override {}
    void CancelNotificationsSaying(const std::string& /*message*/) override {}
    DeviceLocale Locale() const override;
    std::string Model() const override;
    std::optional<std::filesystem::path> ExternalStorageFolder() const override { return std::nullopt; }
    RingerMode Ringer() const override { return RingerMode::Normal; }
    /// Opens web and mail addresses, and the pages that come with the game; false when nothing here can open them.
    bool OpenUrl(const std::string& url) override;
    std::unique_ptr<WebRequest> Fetch(const std::string& url) override { return WebRequest::Get(url); }
    /// Puts up the pending dialog as a modal message box.
    void Update() override;

private:
    int lastNotificationId = 0;
};

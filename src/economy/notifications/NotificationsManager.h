#pragma once

#include <map>

#include "core/singletons/SingletonBehaviour.h"
#include "data/ConfigData.h"

NAMED_ENUM(LocalNotificationType, Lives, Sleep, Away, Daily, SaleEnd, Onboarding, HappyHour, TeaserDoor);

/// Schedules the reminders of the table "notifications" on the device, and asks the player's leave to do so.
class NotificationsManager : public SingletonBehaviour<NotificationsManager> {
public:
    static bool IsAcceptingNotification();
    /// The player has not accepted, and was not asked lately.
    static bool CanShowNotificationPopup();
    /// The first four are text keys. `onComplete` runs whether or not the player had to be asked.
    void ShowPromptNotificationPopup(const std::string& title, const std::string& text, const std::string& okButton,
                                     const std::string& cancelButton, const std::string& promptLocation,
                                     Callback onComplete, bool canOverwritePermission);
    static void SetNotificationPermission(bool accepted);

    /// Replaces every reminder of a kind. `time` is the delay in seconds for rows that have none of their own, and
    /// `param` fills a placeholder in the text.
    void RescheduleNotification(LocalNotificationType type, std::int64_t time = 0, std::optional<int> param = {});
    void ScheduleNotification(const std::string& id, const std::string& title, const std::string& message,
                              std::int64_t seconds);
    void CancelNotification(LocalNotificationType type);
    void CancelNotification(const std::string& id);
    void AddScheduledNotificationToDict(const std::string& id, std::string deviceId);

    /// The device's ids by row id; saved with the player's state, so that a later run can cancel them.
    std::map<std::string, std::string> scheduledNotifications;

private:
    void ScheduleRow(const ConfigData::Row& row, std::int64_t time, std::optional<int> param);
};

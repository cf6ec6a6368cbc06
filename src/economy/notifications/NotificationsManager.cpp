/*
 * Asks for leave to send reminders, records the answer, and turns rows of the notifications table
 * into device notifications. The saved answer together with the device's registration gates
 * scheduling, while the answer alone drives the remote push switch when it is given. Rescheduling
 * goes row by row: cancel the old reminder, choose a text and delay, then hand it to the device.
 * The device's id is kept under the row id, which is what later cancelling relies on.
 */
#include "economy/notifications/NotificationsManager.h"

#include "core/events/ActionExtensions.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/tables/TableReading.h"
#include "economy/time/TimeManager.h"
#include "engine/platform/Device.h"
#include "save/SaveKeys.h"
#include "services/analytics/AnalyticManager.h"
#include "services/platform/NativeMessagesSystem.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(NotificationsManager, Component);

namespace {

using GameConstants::SaveFileKeys::AcceptedNotificationPrompt;
using TimeConstants = TimeManager::TimeConstants;

// A row without a type reads as empty text and so matches no kind.
bool IsOfKind(const ConfigData::Row& row, LocalNotificationType type) {
    return TableReading::TextOrEmpty(row.attributes, "type") == EnumName(type);
}

void SwitchRemotePush(bool isOn) {
    if (isOn) {
        AnalyticManager::Instance()->StartRemotePushNotification();
    } else {
        AnalyticManager::Instance()->DisableRemotePushNotification();
    }
}

// Captures by value, because the popup runs the answer after ShowPromptNotificationPopup has
// returned and its reference parameters may be gone.
Callback AnswerWith(bool accepted, const std::string& promptLocation, const Callback& onComplete) {
    return [=] {
        AnalyticManager::Instance()->LogPushNotificationPrompt(accepted ? "Enabled" : "Declined", promptLocation);
        NotificationsManager::SetNotificationPermission(accepted);
        ActionExtensions::SafeInvoke(onComplete);
    };
}

}  // namespace

// Both halves are needed: a saved yes does not count while the device has no registration, and a
// registration does not count without the yes.
bool NotificationsManager::IsAcceptingNotification() {
    return SaveManager::Instance()->GetBool(AcceptedNotificationPrompt) &&
           NativeMessagesSystem::IsRegisteredForNotifications();
}

// The comparison is strict. With a delay of 24 hours and a last request at 1,000,000, the popup is
// allowed from 1,086,401 on.
bool NotificationsManager::CanShowNotificationPopup() {
    if (IsAcceptingNotification()) return false;
    const std::int64_t lastAsked = SaveKeys::LastTimeAskNotification.Value();
    const int hoursBetween = ConfigManager::General().GetInt("NOTIFICATION_DELAY_BETWEEN_ASK");
    return TimeManager::Now() - lastAsked > hoursBetween * TimeConstants::SecondsInHour;
}

// Takes one of three paths, and onComplete is passed along or run in each. Players under 13 are
// never prompted: remote push goes off and no answer is saved. Otherwise the popup opens if no
// answer is saved yet or canOverwritePermission is set. With an answer already saved, remote push
// is just brought back in line with it and with the device's registration.
void NotificationsManager::ShowPromptNotificationPopup(const std::string& title, const std::string& text,
                                                       const std::string& okButton, const std::string& cancelButton,
                                                       const std::string& promptLocation, Callback onComplete,
                                                       bool canOverwritePermission) {
    if (GameManager::IsUnder13()) {
        AnalyticManager::Instance()->LogPushNotificationPrompt("Under13", promptLocation);
        SwitchRemotePush(false);
        ActionExtensions::SafeInvoke(onComplete);
    } else if (canOverwritePermission || !SaveManager::Instance()->HasKey(AcceptedNotificationPrompt)) {
        // Stamped when the popup is requested, not when it is answered, so a prompt left
        // unanswered also starts the waiting time.
        SaveKeys::LastTimeAskNotification.SetValue(TimeManager::Now());
        QuillaryPopupManager::Instance()->ShowNotificationPromptPopup(title, text, okButton, cancelButton,
                                                                      AnswerWith(true, promptLocation, onComplete),
                                                                      AnswerWith(false, promptLocation, onComplete));
    } else {
        SwitchRemotePush(IsAcceptingNotification());
        ActionExtensions::SafeInvoke(onComplete);
    }
}

// A refusal is saved as well as a yes. Either one creates the key that ShowPromptNotificationPopup
// looks for, so later calls skip the popup unless they may overwrite.
void NotificationsManager::SetNotificationPermission(bool accepted) {
    SaveKeys::AcceptedNotificationPrompt.SetValue(accepted);
    SwitchRemotePush(accepted);
}

void NotificationsManager::RescheduleNotification(LocalNotificationType type, std::int64_t time,
                                                  std::optional<int> param) {
    for (const ConfigData::Row& row : ConfigManager::Notifications()) {
        if (!IsOfKind(row, type)) continue;
        // Cancelling comes first, since scheduling replaces the stored device id and the old
        // reminder could then no longer be found. A row that fails below therefore ends up with no
        // reminder.
        CancelNotification(row.id);
        // Caught per row, so one bad row is reported and the remaining rows of the kind are still
        // scheduled.
        try {
            ScheduleRow(row, time, param);
        } catch (const std::exception& failure) {
            TableReading::ReportBadRow("notifications", row.id, failure);
        }
    }
}

// The row's own days win over the caller's time: 3 days gives 259,200 seconds whatever was passed,
// while a missing, zero or negative value falls back to time. The texts column is a JSON list of
// text keys, one of which is picked at random on each call.
void NotificationsManager::ScheduleRow(const ConfigData::Row& row, std::int64_t time, std::optional<int> param) {
    const int days = TableReading::IntegerOrNone(row.attributes, "days").value_or(0);
    const std::string title = Localization::GetString(TableReading::Text(row.attributes, "title"));
    const Json texts = Json::Parse(TableReading::Text(row.attributes, "texts"));
    const std::string key = Random::Pick(texts.Items()).AsString();
    const std::string message = param ? Localization::Format(key, *param) : Localization::GetString(key);
    ScheduleNotification(row.id, title, message, days > 0 ? days * TimeConstants::SecondsInDay : time);
}

void NotificationsManager::ScheduleNotification(const std::string& id, const std::string& title,
                                                const std::string& message, std::int64_t seconds) {
    if (!IsAcceptingNotification()) return;
    // A key that has no text comes back as itself.
    if (Strings::Contains(message, "_")) {
        Log::Warning("Skipping {} because '_' found in text.\nText: '{}'", id, message);
        return;
    }
    const int deviceId = Device::Current().ScheduleNotification(
        {.delay = std::chrono::seconds(seconds), .title = title, .message = message, .icon = "notification_icon"});
    // The id is needed to cancel the reminder later, and marking the state dirty gets the changed
    // map saved.
    AddScheduledNotificationToDict(id, std::to_string(deviceId));
    GameManager::Instance()->SetDirty();
}

void NotificationsManager::CancelNotification(LocalNotificationType type) {
    for (const ConfigData::Row& row : ConfigManager::Notifications()) {
        if (IsOfKind(row, type)) CancelNotification(row.id);
    }
}

// Taking the entry out of the map first means it is gone even if its device id is not a number;
// only the device call is then left out. An unknown id changes nothing.
void NotificationsManager::CancelNotification(const std::string& id) {
    const auto scheduled = scheduledNotifications.extract(id);
    if (!scheduled) return;
    if (const auto deviceId = Strings::ParseInt(scheduled.mapped())) Device::Current().CancelNotification(*deviceId);
    GameManager::Instance()->SetDirty();
}

void NotificationsManager::AddScheduledNotificationToDict(const std::string& id, std::string deviceId) {
    scheduledNotifications[id] = std::move(deviceId);
}

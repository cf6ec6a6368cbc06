/*
 * Decides whether a rating prompt is due, shows it through NativeMessagesSystem and acts on the
 * pressed button. OnWake loads the stored day and flags that TryShowAppRater tests. The closing
 * callback waits in onAppRateMessageClosed until the answer arrives.
 */
#include "services/platform/AppRater.h"

#include "core/events/ActionExtensions.h"
#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "services/platform/NativeMessagesSystem.h"
#include "services/platform/PlatformUtilsManager.h"
#include "services/platform/Utils.h"

REGISTER_TYPE(AppRater, Component);

void AppRater::TryShowAppRater(std::string title, std::string message, std::string buttonRate, std::string buttonCancel,
                               std::string buttonNever, bool force, int minDays, Callback onClosed) {
    const int today = std::chrono::floor<std::chrono::days>(Time::UtcNow() - Thrumwork::Utils::baseDate).count();
    // Either test suffices, so force can only shorten the wait. After a prompt on day 100 the next
    // is due on day 105, or on day 102 with force and a minDays of 2.
    const bool isDue = today - days >= minDaysShow || (force && today - days >= minDays);
    if (neverShow || alreadyRated || !isDue) {
        ActionExtensions::SafeInvoke(onClosed);
        return;
    }
    // The day is stored before the answer is known, so a cancelled prompt also restarts the wait.
    days = today;
    Preferences::SetInt(lastRateKey, days);
    onAppRateMessageClosed = std::move(onClosed);
    NativeMessagesSystem::OnButtonPressed.UnsubscribeAll(this);
    NativeMessagesSystem::OnButtonPressed.Subscribe(this, &AppRater::OnRateButtonPressed);
    // The order of the buttons fixes their indices: cancel 0, rate 1, never 2, matching rateIdx
    // and neverIdx.
    NativeMessagesSystem::Instance()->ShowMessage(std::move(title), std::move(message), std::move(buttonCancel),
                                                  std::move(buttonRate), std::move(buttonNever));
}

void AppRater::OnRateButtonPressed(int index) {
    // The event is shared by all native dialogs, so staying subscribed would take another dialog's
    // answer for a rating.
    NativeMessagesSystem::OnButtonPressed.UnsubscribeAll(this);
    if (index == neverIdx) {
        Preferences::SetInt(neverRateKey, 1);
    } else if (index == rateIdx) {
        Preferences::SetInt(ratedKey, 1);
        PlatformUtilsManager::OpenAppInStore(appId);
    }
    ActionExtensions::SafeInvoke(onAppRateMessageClosed);
}

void AppRater::OnWake() {
    instance = this;
    days = Preferences::GetInt(lastRateKey);
    neverShow = Preferences::GetInt(neverRateKey) == 1;
    alreadyRated = Preferences::GetInt(ratedKey) == 1;
    appId = PlatformUtilsManager::GetBundleID();
}

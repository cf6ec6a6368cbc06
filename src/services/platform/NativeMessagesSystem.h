#pragma once

#include <cstdint>

#include "engine/world/Component.h"

/// Shows the device's own dialogs and hears their buttons; also hands it local notifications.
class NativeMessagesSystem : public Component {
public:
    /// With the index of the button, or -1.
    using ButtonPressedEvent = Event<int>;
    static inline ButtonPressedEvent OnButtonPressed;

    static void Describe(TypeBuilder<NativeMessagesSystem>& type);
    static Ref<NativeMessagesSystem> Instance();

    /// `showTime` is in seconds from now.
    static void ScheduleNotification(std::string title, std::string message, std::int64_t showTime,
                                     std::string iconName);
    static void CancelNotifications(const std::string& message);
    // This platform needs no permission for notifications.
    static void RegisterForNotifications();
    static bool IsRegisteredForNotifications() { return true; }
    static std::string GetLocaleCountry();

    /// An empty text leaves that button out.
    void ShowMessage(std::string title, std::string message, std::string button1, std::string button2 = {},
                     std::string button3 = {});
    void DismissMessage();
    bool IsMessageShowing() const;
    /// Always shows it, and says so.
    bool CheckShowConnectionErrorMessage(std::string title, std::string message, std::string buttonText);
    /// Switched off.
    void ShowRatePopup() {}
    void ButtonPressed(const std::string& buttonIndex);

private:
    void OnWake() override;

    static inline Ref<NativeMessagesSystem> instance;
};

namespace ProjectHelpers {

/// Asks the player to update the game; the first button leads to its store page.
void ShowNativeMessageUpdateApp();

}  // namespace ProjectHelpers

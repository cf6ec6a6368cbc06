/*
 * Puts a component between the game and the device's dialogs. Instance creates it on demand, and
 * OnWake names it as the receiver of answers. A press comes back as text to ButtonPressed, which
 * raises OnButtonPressed with the index. That event does not say which dialog was answered, so
 * listeners subscribe just before showing one and leave once it is answered.
 */
#include "services/platform/NativeMessagesSystem.h"

#include "engine/Engine.h"
#include "services/platform/NativeMessageBinding.h"
#include "services/platform/PlatformUtilsManager.h"

REGISTER_TYPE(NativeMessagesSystem, Component);

void NativeMessagesSystem::Describe(TypeBuilder<NativeMessagesSystem>& type) {
    type.Method("ButtonPressed", &NativeMessagesSystem::ButtonPressed);
}

Ref<NativeMessagesSystem> NativeMessagesSystem::Instance() {
    // The return below relies on OnWake setting instance while the component is being added.
    if (!instance) SceneObject::Create("NativeMessagesSystem")->AddComponent<NativeMessagesSystem>();
    return instance;
}

void NativeMessagesSystem::ScheduleNotification(std::string title, std::string message, std::int64_t showTime,
                                                std::string iconName) {
    // A showTime of 3600 schedules the notification an hour ahead.
    Device::Current().ScheduleNotification(
        {std::chrono::seconds(showTime), std::move(title), std::move(message), std::move(iconName)});
}

void NativeMessagesSystem::CancelNotifications(const std::string& message) {
    // Notifications are matched by their message text, so the caller must pass the same text
    // again.
    Device::Current().CancelNotificationsSaying(message);
}

void NativeMessagesSystem::RegisterForNotifications() { Log::Info("REGISTERING USER FOR NOTIFICATIONS"); }

std::string NativeMessagesSystem::GetLocaleCountry() { return Device::Current().Locale().country; }

void NativeMessagesSystem::ShowMessage(std::string title, std::string message, std::string button1, std::string button2,
                                       std::string button3) {
    NativeMessageBinding::ShowMessage(
        {std::move(title), std::move(message), {std::move(button1), std::move(button2), std::move(button3)}});
}

void NativeMessagesSystem::DismissMessage() { NativeMessageBinding::Native_DismissMessage(); }

bool NativeMessagesSystem::IsMessageShowing() const { return NativeMessageBinding::Native_IsMessageShowing(); }

bool NativeMessagesSystem::CheckShowConnectionErrorMessage(std::string title, std::string message,
                                                           std::string buttonText) {
    ShowMessage(std::move(title), std::move(message), std::move(buttonText));
    return true;
}

void NativeMessagesSystem::ButtonPressed(const std::string& buttonIndex) {
    Log::Info("[NativeMessagesSystem] Button pressed: {}", buttonIndex);
    // The text "2" raises 2, and text that is not a number raises -1, which matches no button.
    OnButtonPressed.Raise(Strings::ParseInt(buttonIndex).value_or(-1));
}

void NativeMessagesSystem::OnWake() {
    instance = this;
    // The object has to outlive scene changes, because answers are sent to it by name.
    Object().KeepAcrossScenes();
    // This text must match the name under which Describe exposes the method.
    NativeMessageBinding::Init(Object().Name(), "ButtonPressed");
}

void ProjectHelpers::ShowNativeMessageUpdateApp() {
    struct Listener : Tracked {};
    // The one listener kept in the world state gives repeated calls the same identity, so the next
    // line can clear an earlier subscription.
    Listener* listener = &WorldState<Listener>();
    NativeMessagesSystem::OnButtonPressed.UnsubscribeAll(listener);
    NativeMessagesSystem::OnButtonPressed.Subscribe(listener, [listener](int button) {
        // Leaving at the first answer keeps button 0 of a later dialog from opening the store.
        NativeMessagesSystem::OnButtonPressed.UnsubscribeAll(listener);
        if (button == 0) PlatformUtilsManager::OpenAppInStore(PlatformUtilsManager::GetBundleID());
    });
    NativeMessagesSystem::Instance()->ShowMessage("unused", "unused", "unused", "unused");
}

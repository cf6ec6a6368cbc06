#include "engine/platform/DesktopDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"

int DesktopDevice::ScheduleNotification(const LocalNotification& notification) {
    Log::Info("[DesktopDevice] Notifications are not delivered on this platform; dropped \"{}\"", notification.title);
    return ++lastNotificationId;
}

DeviceLocale DesktopDevice::Locale() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name != nullptr && *name != '\0') {
            return DeviceLocale::Parse(name);
        }
    }
    return {};
}

std::string DesktopDevice::Model() const { return std::string(SDL_GetPlatform()) + " desktop"; }

bool DesktopDevice::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("[DesktopDevice] Nothing on this platform opens {}", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("[DesktopDevice] Could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void DesktopDevice::Update() {
    const DeviceDialog* dialog = CurrentDialog();
    if (dialog == nullptr) {
        return;
    }
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t index = 0; index < dialog->buttons.size(); ++index) {
        if (!dialog->buttons[index].empty()) {
            buttons.push_back(
                {.flags = 0, .buttonid = static_cast<int>(index), .text = dialog->buttons[index].c_str()});
        }
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = SDL_GetKeyboardFocus(),
                                 .title = dialog->title.c_str(),
                                 .message = dialog->message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data(),
                                 .colorScheme = nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log::Warning("[DesktopDevice] Could not show \"{}\": {}", dialog->message, SDL_GetError());
    }
    AnswerDialog(pressed);
}

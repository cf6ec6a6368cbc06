/*
 * Answers the game's device requests on a desktop through SDL and the environment. OpenUrl narrows
 * an address in stages, first by kind, then by whether an opener exists, and logs the reason for
 * each refusal. Update shows the dialog set by ShowDialog in a blocking message box and passes the
 * result to AnswerDialog in the same call, so the frame waits for the player.
 */
#include "engine/platform/DesktopDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/assets/Paths.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view fileScheme = "file://";

/// A page in the data folder; no other file is handed to the opener.
bool IsShippedPage(std::string_view url) {
    if (!url.starts_with(fileScheme)) return false;
    std::string_view path = url.substr(fileScheme.size());
    // A fragment such as "#controls" names a place in the page and is not part of the file's path.
    path = path.substr(0, path.find('#'));
    std::error_code error;
    // Both paths are resolved first, so that links and ".." steps do not distort the comparison of
    // folders.
    const fs::path page = fs::weakly_canonical(fs::path(path), error);
    const fs::path data = fs::weakly_canonical(Paths::Data(), error);
    if (error || !fs::is_regular_file(page, error)) return false;
    const fs::path within = page.lexically_relative(data);
    // With data in /game/data, the page /game/data/help/a.html becomes help/a.html and passes,
    // while /game/notes.html becomes ../notes.html and is refused. The result is empty when no
    // relative path exists.
    return !within.empty() && *within.begin() != "..";
}

/// SDL hands addresses to xdg-open there, and reports success even when it is missing.
bool HasOpener() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") return true;
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Strings::Split(path ? path : "", ':')) {
        std::error_code error;
        if (!folder.empty() && fs::is_regular_file(fs::path(folder) / "xdg-open", error)) return true;
    }
    return false;
}

}  // namespace

int DesktopDevice::ScheduleNotification(const LocalNotification& notification) {
    Log::Info("[DesktopDevice] Notifications are not delivered on this platform; dropped \"{}\"", notification.title);
    // Ids count up from 1 even for dropped notifications, so that callers still get a distinct one
    // each time.
    return ++lastNotificationId;
}

DeviceLocale DesktopDevice::Locale() const {
    // In the order POSIX gives them: LC_ALL overrides the others and LANG is the fallback. An
    // empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name != nullptr && *name != '\0') {
            return DeviceLocale::Parse(name);
        }
    }
    return {};
}

std::string DesktopDevice::Model() const { return std::string(SDL_GetPlatform()) + " desktop"; }

bool DesktopDevice::OpenUrl(const std::string& url) {
    const bool isAddress = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!isAddress && !IsShippedPage(url)) {
        Log::Warning("[DesktopDevice] Nothing on this platform opens {}", url);
        return false;
    }
    if (!HasOpener()) {
        Log::Warning("[DesktopDevice] No program on this desktop opens pages; {} stays closed", url);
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
            // The id is the position in the dialog's own array, not in this shortened list: with
            // the middle text empty, the last button still answers 2. The texts are borrowed from
            // the dialog, which must stay pending until the box closes.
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
    // Stays -1 if the box cannot be shown, which the dialog's owner hears as closed without a
    // button.
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log::Warning("[DesktopDevice] Could not show \"{}\": {}", dialog->message, SDL_GetError());
    }
    // Also reached after a failure, or the same dialog would be tried again every frame. It ends
    // the pending dialog, so the pointer above must not be used afterwards.
    AnswerDialog(pressed);
}

/*
 * Holds each world's device and the parts of it that do not depend on the platform. An input step
 * updates the current device each frame, and a device that shows dialogs reads the pending one
 * there and reports back through AnswerDialog.
 */
#include "engine/platform/Device.h"

#include <utility>

#include "engine/base/WorldState.h"
#include "engine/platform/RecordingDevice.h"
#include "engine/world/World.h"

namespace {

struct InstalledDevice {
    std::unique_ptr<Device> device = std::make_unique<RecordingDevice>();
};

}  // namespace

FRAME_STEP(Input, [] { Device::Current().Update(); });

DeviceLocale DeviceLocale::Parse(std::string_view name) {
    // Drops the encoding and the modifier: "de_DE@euro" becomes "de_DE", then "de" and "DE".
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    const std::size_t separator = name.find('_');
    // The empty country is given explicitly, since the default "US" would turn "de" into "de_US".
    return {std::string(name.substr(0, separator)),
            separator == name.npos ? "" : std::string(name.substr(separator + 1))};
}

std::string DeviceLocale::Code() const { return country.empty() ? language : language + "_" + country; }

// The reference holds only until Install replaces the device, which destroys the old one.
Device& Device::Current() { return *WorldState<InstalledDevice>().device; }

void Device::Install(std::unique_ptr<Device> device) { WorldState<InstalledDevice>().device = std::move(device); }

void Device::ShowDialog(DeviceDialog dialog, DialogAnswer onAnswer) {
    shown = ShownDialog{std::move(dialog), std::move(onAnswer)};
}

void Device::AnswerDialog(int button) {
    // Closed first, since the answer may show the next one.
    const std::optional<ShownDialog> answered = std::exchange(shown, std::nullopt);
    if (answered && answered->onAnswer) answered->onAnswer(button);
}

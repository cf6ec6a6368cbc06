#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/io/WebRequest.h"

/// A message in the device's own dialog.
struct DeviceDialog {
    std::string title;
    std::string message;
    /// An empty text leaves that button out.
    std::array<std::string, 3> buttons;
};

struct LocalNotification {
    std::chrono::seconds delay{};
    std::string title;
    std::string message;
    std::string icon;
    /// What a status bar shows as it arrives; the title when empty.
    std::string ticker;
};

struct DeviceLocale {
    /// From a name such as "pt_BR.UTF-8"; what names no language ("C", "POSIX", nothing) is American English.
    static DeviceLocale Parse(std::string_view name);
    /// Such as "pt_BR", or "pt" without a country.
    std::string Code() const;

    std::string language = "en";
    std::string country = "US";
};

enum class RingerMode { Normal, Vibrate, Silent };

/// What the game asks of the machine it runs on.
class Device {
public:
    /// Receives the index of the pressed button, or -1 when the player closed the dialog another way.
    using DialogAnswer = std::function<void(int button)>;

    /// The device of this world. Until one is installed, a `RecordingDevice` stands in.
    static Device& Current();
    static void Install(std::unique_ptr<Device> device);

    virtual ~Device() = default;

    /// Replaces the dialog that is showing, which goes unanswered. The answer never comes from inside this call.
    void ShowDialog(DeviceDialog dialog, DialogAnswer onAnswer);
    /// Closes the dialog without an answer.
    void DismissDialog() { shown.reset(); }
    /// Null when none is showing.
    const DeviceDialog* CurrentDialog() const { return shown ? &shown->dialog : nullptr; }

    /// Gives an id for `CancelNotification`.
    virtual int ScheduleNotification(const LocalNotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelNotificationsSaying(const std::string& message) = 0;

    virtual DeviceLocale Locale() const = 0;
    virtual std::string Model() const = 0;
    /// Of the phone's operating system; 0 on any other.
    virtual int ApiLevel() const { return 0; }
    /// Ten times the shader version. The engine itself needs 30.
    virtual int ShaderLevel() const { return 30; }
    /// A folder that outlives the game's own, where the device has one.
    virtual std::optional<std::filesystem::path> ExternalStorageFolder() const = 0;

    virtual RingerMode Ringer() const = 0;
    Event<RingerMode> OnRingerChanged;

    /// Whether a screen that can turn may do so, between the two landscape orientations.
    bool autoRotates = true;

    /// False when nothing was opened.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual std::unique_ptr<WebRequest> Fetch(const std::string& url) = 0;

    /// Called by the engine once a frame.
    virtual void Update() {}

protected:
    void AnswerDialog(int button);

private:
    struct ShownDialog {
        DeviceDialog dialog;
        DialogAnswer onAnswer;
    };

    std::optional<ShownDialog> shown;
};

/*
 * Shows the build label over the game in development builds and lets the console or a command
 * panel button switch it on and off. A single instance, held in `_instance`, is created on
 * request, claims that slot on waking and registers its commands on start. Destruction undoes
 * both, and the label text is read from the build configuration on enabling.
 */
#include "config/UIVersion.h"

#include <imgui.h>

#include "config/BuildInfo.h"
#include "config/GameConstants.h"
#include "core/console/ArgumentParser.h"
#include "core/console/CLI.h"
#include "core/console/CommandPanel.h"
#include "engine/Engine.h"

REGISTER_TYPE(Quarvel::Vantle::BuildTools::UIVersion, GuiComponent, "UIVersion");

namespace Quarvel::Vantle::BuildTools {

namespace {
constexpr char command[] = "app.gui.version";
constexpr char button[] = "App/GUI/Version/Toggle GUI";
}  // namespace

void UIVersion::InitializeUIVersion() {
    if (_instance || GameConstants::IsProduction()) return;
    const Ref<SceneObject> label = SceneObject::Create("UIVersion");
    label->KeepAcrossScenes();
    label->AddComponent<UIVersion>();
}

void UIVersion::OnWake() {
    // A second label destroys its whole object and leaves `_instance` with the first. The checks
    // in OnStart and OnDestroy keep such a duplicate from registering commands or clearing the
    // slot.
    if (_instance && _instance.Peek() != this) {
        Object().Destroy();
        return;
    }
    _instance = this;
}

void UIVersion::OnStart() {
    if (_instance.Peek() == this) RegsiterCommands();
}

void UIVersion::OnEnable() {
    try {
        // If the configuration throws, the assignment doesn't happen and the label keeps its
        // previous text, at first the placeholder from the declaration.
        _buildInfoLabel = BuildInfo::AppFullLabel();
    } catch (const std::exception& error) {
        Log::Error("[UIVersion] {0}", error.what());
    }
}

void UIVersion::OnDestroy() {
    UnregisterCommands();
    if (_instance.Peek() == this) _instance = nullptr;
}

void UIVersion::RegsiterCommands() {
    if (_commandsRegistered) return;
    // The handler captures `this`, so the command must be unregistered before the object goes
    // away, which OnDestroy does.
    Debugger::CLI::RegisterCommand(
        command, [this](const std::vector<std::string>& argv) { return ToggleVisibility(argv); },
        "Toggle the UIVersion [on/off]", this);
    Debugger::CommandPanel::RegisterButton(button, command);
    _commandsRegistered = true;
}

void UIVersion::UnregisterCommands() {
    if (!_commandsRegistered) return;
    Debugger::CLI::UnregisterCommand(command);
    Debugger::CommandPanel::UnregisterButton(button);
    _commandsRegistered = false;
}

// With both flags given, "on" wins, as it is tested first; with neither, the current state is
// flipped. A parse error is returned as the reply and changes nothing.
std::string UIVersion::ToggleVisibility(const std::vector<std::string>& argv) {
    Debugger::ArgumentParser parser;
    parser.AddFlag("on");
    parser.AddFlag("off");
    if (!parser.ParseArgs(argv)) return parser.ParseError();
    if (parser.GetFlag("on")) {
        SetEnabled(true);
        return "UIVersion GUI is now enabled";
    }
    if (parser.GetFlag("off")) {
        SetEnabled(false);
        return "UIVersion GUI is now disabled";
    }
    SetEnabled(!IsEnabled());
    return fmt::format("UIVersion GUI is now {0}", IsEnabled() ? "enabled" : "disabled");
}

void UIVersion::OnGUI() {
    // The label's own strip, 22 pixels high at the bottom-left, in a smaller hand than the developer windows.
    constexpr float height = 22, scale = 0.8f;
    const ImVec2 size = ImGui::CalcTextSize(_buildInfoLabel.c_str());
    ImGui::SetNextWindowPos({5, static_cast<float>(Screen::Height()) - height});
    // The text is measured at full size, hence the scaling. A text 200 pixels wide needs 160, plus
    // 6 of padding on either side: 172.
    ImGui::SetNextWindowSize({size.x * scale + 12, height});
    ImGui::SetNextWindowBgAlpha(0.45f);
    // Begin reads the padding, so it is pushed before that call and popped after the window ends.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {6, 0});
    ImGui::Begin("###version", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
    ImGui::SetWindowFontScale(scale);
    // Centres the scaled text vertically: a height of 15 shrinks to 12, which leaves 5 pixels
    // above and below.
    ImGui::SetCursorPos({6, (height - size.y * scale) / 2});
    ImGui::TextUnformatted(_buildInfoLabel.c_str());
    ImGui::End();
    ImGui::PopStyleVar();
}

}  // namespace Quarvel::Vantle::BuildTools

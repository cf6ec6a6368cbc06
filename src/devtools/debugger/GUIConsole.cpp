#include "devtools/debugger/GUIConsole.h"

#include <imgui.h>

#include "core/console/CommandPanel.h"
#include "devtools/debugger/ConsoleDrawer.h"
#include "devtools/debugger/GUIButtons.h"
#include "devtools/debugger/VantleConsoleAppender.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

REGISTER_TYPE(Quarvel::Vantle::Debugger::GUIConsole, Quarvel::Vantle::Debugger::GUIScrollWindowBase, "GUIConsole");

namespace Quarvel::Vantle::Debugger {

namespace {

int OnLineEvent(ImGuiInputTextCallbackData* data) {
    auto& line = *static_cast<std::pair<ICommandLine*, CommandLineDrawer::State*>*>(data->UserData);
    CommandLineDrawer::State& state = *line.second;
    state.input.assign(data->Buf, data->BufTextLen);
    Key key = Key::Count;
    if (data->EventFlag == ImGuiInputTextFlags_CallbackCompletion) key = Key::Tab;
    if (data->EventFlag == ImGuiInputTextFlags_CallbackHistory)
        key = data->EventKey == ImGuiKey_UpArrow ? Key::Up : Key::Down;
    if (key == Key::Count) return 0;
    const std::string before = state.input;
    CommandLineDrawer::HandleKey(*line.first, key, state);
    if (state.input != before) {
        data->DeleteChars(0, data->BufTextLen);
        data->InsertChars(0, state.input.c_str());
    }
    return 0;
}

}  // namespace

const CLIInstanceCommand<GUIConsole> GUIConsole::cliCommands[6] = {
    {"console.clear", "Clear the console GUI", &GUIConsole::CommandClear},
    {"toggle.info", "Toggles info logs visibility", &GUIConsole::CommandToggleInfo},
    {"toggle.warning", "Toggles warning logs visibility", &GUIConsole::CommandToggleWarning},
    {"toggle.error", "Toggles error logs visibility", &GUIConsole::CommandToggleError},
    {"toggle.exception", "Toggles exception logs visibility", &GUIConsole::CommandToggleException},
    {"Console.WrapContent", "Toggle the wrapping of text", &GUIConsole::CommandWrapContent},
};

std::string GUIConsole::CommandWrapContent(const std::vector<std::string>& argv) {
    return CLIAutoCommands::BoolSetterCommand(
        {"WrapContent", "bool", [this] { return WrapContent(); }, [this](bool wrap) { SetWrapContent(wrap); }})(argv);
}

void GUIConsole::Describe(TypeBuilder<GUIConsole>& type) { type.Field("_multiTouch", &GUIConsole::_multiTouch); }

void GUIConsole::SetInput(const std::string& text) {
    _line.input = text;
    _line.autoComplete = false;
    _snapToLatest = true;
}

std::string GUIConsole::CommandClear(const std::vector<std::string>&) {
    _console->Clear();
    return "Cleared console GUI";
}

std::string GUIConsole::CommandToggleInfo(const std::vector<std::string>&) {
    _console->Toggle(ConsoleEventType::Info);
    return {};
}

std::string GUIConsole::CommandToggleWarning(const std::vector<std::string>&) {
    _console->Toggle(ConsoleEventType::Warning);
    return {};
}

std::string GUIConsole::CommandToggleError(const std::vector<std::string>&) {
    _console->Toggle(ConsoleEventType::Error);
    return {};
}

std::string GUIConsole::CommandToggleException(const std::vector<std::string>&) {
    _console->Toggle(ConsoleEventType::Exception);
    return {};
}

void GUIConsole::OnWake() {
    CommandPanel::RegisterButton("Clear", "console.clear");
    CommandPanel::RegisterButton("Filter/Info", "toggle.info");
    CommandPanel::RegisterButton("Filter/Warning", "toggle.warning");
    CommandPanel::RegisterButton("Filter/Error", "toggle.error");
    CommandPanel::RegisterButton("Filter/Exception", "toggle.exception");
    CLI::RegisterCommand(
        "console.close",
        [](const std::vector<std::string>&) {
            if (const Ref<GUIConsole> console = DebuggerSharedGUI::FindWindow<GUIConsole>()) console->Hide();
            if (const Ref<GUIButtons> buttons = DebuggerSharedGUI::FindWindow<GUIButtons>()) buttons->Hide();
            return std::string("Closed GUIs");
        },
        "Closes the console GUI");
    CommandPanel::RegisterButton("close", "console.close");
    JoinSharedGUI();
    _commandLine = std::make_unique<LocalCommandLine>();
    _windowFunction = [this](int) { DrawContents(); };
    _console = std::make_unique<Console>();
    VantleConsoleAppender::SetConsole(_console.get());
}

void GUIConsole::OnDestroy() {
    CommandPanel::UnregisterButton("Clear");
    UnregisterFromSharedGUI();
    if (VantleConsoleAppender::CurrentConsole() == _console.get()) VantleConsoleAppender::SetConsole(nullptr);
}

void GUIConsole::OnFrame() {
    RunTouchGesture();
    if (Input::KeyPressed(toggle)) {
        SetVisible(!visible());
        if (visible()) _focusLine = true;
    }
}

void GUIConsole::UpdateRect() {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    _windowRect = w < h ? Rect{0, 0.35f * h, w, 0.65f * h} : Rect{0, 0, w - GUIButtons::kPanelWidth, h};
}

void GUIConsole::OnGUI() {
    if (!visible()) {
        _focused = false;
        return;
    }
    UpdateRect();
    if (ImGui::IsMouseClicked(0)) _focused = _windowRect.Contains(DebuggerSharedGUI::MousePosition());
    if (BeginWindow(Object().Name().c_str(), kConsoleWindowID)) _windowFunction(kConsoleWindowID);
    EndWindow();
}

void GUIConsole::DrawContents() {
    const float lineHeight = ImGui::GetFrameHeightWithSpacing() + 8;
    ImGui::BeginChild("events", {0, -lineHeight}, false, ImGuiWindowFlags_HorizontalScrollbar);
    if (ImGui::GetIO().MouseWheel != 0 && ImGui::IsWindowHovered()) _snapToLatest = false;
    ViewScroll();
    if (_scrolling) _snapToLatest = false;
    _layoutScroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ConsoleDrawer::Draw(*_console, _wrapContent, _layoutScroll, _windowRect, _scrollHeight);
    if (_snapToLatest) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
    DrawCommandLine();
}

void GUIConsole::DrawCommandLine() {
    if (ImGui::IsKeyPressed(static_cast<int>(Key::Escape)) && ImGui::IsWindowFocused(ImGuiFocusedFlags_ChildWindows))
        CommandLineDrawer::HandleKey(*_commandLine, Key::Escape, _line);
    std::pair<ICommandLine*, CommandLineDrawer::State*> line(_commandLine.get(), &_line);
    char buffer[1024];
    const std::size_t length = std::min(_line.input.size(), sizeof buffer - 1);
    std::memcpy(buffer, _line.input.data(), length);
    buffer[length] = '\0';
    if (_focusLine ||
        (_focused && _windowRect.Contains(DebuggerSharedGUI::MousePosition()) && ImGui::IsMouseClicked(0)))
        ImGui::SetKeyboardFocusHere();
    _focusLine = false;
    ImGui::SetNextItemWidth(-1);
    const std::string before = _line.input;
    // The field is known by its name, which it does not show.
    const std::string field = std::string("##") + CommandLineDrawer::kTextFieldName;
    const bool entered =
        ImGui::InputText(field.c_str(), buffer, sizeof buffer,
                         ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackCompletion |
                             ImGuiInputTextFlags_CallbackHistory,
                         &OnLineEvent, &line);
    _line.input = buffer;
    if (_line.input != before) {
        _line.autoComplete = false;
        _snapToLatest = true;
    }
    if (entered) {
        CommandLineDrawer::HandleKey(*_commandLine, Key::Enter, _line);
        _snapToLatest = true;
        _focusLine = true;
    }
}

}  // namespace Quarvel::Vantle::Debugger

#include "devtools/debugger/GUIConsole.h"

#include <imgui.h>

#include "core/console/CommandPanel.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

REGISTER_TYPE(Quarvel::Vantle::Debugger::GUIConsole, Quarvel::Vantle::Debugger::GUIScrollWindowBase, "GUIConsole");
REGISTER_TYPE(Quarvel::Vantle::Debugger::GUIButtons, Quarvel::Vantle::Debugger::GUIScrollWindowBase, "GUIButtons");

namespace Quarvel::Vantle::Debugger {

namespace {

constexpr float panelWidth = 284;

ImVec4 ConsoleToImGui(const Color& color) { return {color.r, color.g, color.b, color.a}; }

Ref<GUIConsole> FindConsole() {
    SceneObject* root = DebuggerRootObject();
    return root ? root->GetComponent<GUIConsole>() : nullptr;
}

Ref<GUIButtons> FindButtons() {
    SceneObject* root = DebuggerRootObject();
    return root ? root->GetComponent<GUIButtons>() : nullptr;
}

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
            if (const Ref<GUIConsole> console = FindConsole()) console->Hide();
            if (const Ref<GUIButtons> buttons = FindButtons()) buttons->Hide();
            return std::string("Closed GUIs");
        },
        "Closes the console GUI");
    CommandPanel::RegisterButton("close", "console.close");
    RegisterWithSharedGUI();
    if (!_skin) _skin = GetSharedSkin();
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
    _windowRect = w < h ? Rect{0, 0.35f * h, w, 0.65f * h} : Rect{0, 0, w - panelWidth, h};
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

void ConsoleDrawer::Draw(IConsole& console, bool wrapContent, Vec2 scrollPos, const Rect& windowRect, float& height) {
    const float rowHeight = ImGui::GetTextLineHeightWithSpacing();
    if (ImGui::GetIO().KeyCtrl && ImGui::IsKeyPressed(static_cast<int>(Key::L))) console.Clear();
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    float total = 0, pending = 0;
    const auto space = [&] {
        if (pending <= 0) return;
        ImGui::Dummy({0, std::max(0.0f, pending - spacing)});
        total += pending;
        pending = 0;
    };
    const float bandTop = scrollPos.y - _kPadding, bandBottom = scrollPos.y + windowRect.height + _kPadding;
    std::deque<ConsoleEvent>& events = console.Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        ConsoleEvent& event = events[i];
        if ((console.EventTypeFilter() & static_cast<int>(event.Type())) == 0) continue;
        // Hidden events keep their places: a row stands where its index puts it.
        const float top = static_cast<float>(i) * rowHeight;
        if (top < bandTop || top + rowHeight > bandBottom) {
            event.SetShowStackTrace(false);
            pending += rowHeight;
            continue;
        }
        space();
        ImGui::PushID(static_cast<int>(i));
        ImGui::PushStyleColor(ImGuiCol_Text, ConsoleToImGui(ConsoleEventTypeExtenstions::GetColor(event.Type())));
        const float start = ImGui::GetCursorPosY();
        const ImVec2 areaMin = ImGui::GetCursorScreenPos();
        const std::string prefix = ConsoleEventTypeExtenstions::GetPrefix(event.Type());
        const ConsoleEventType type = event.Type();
        const bool oneLine = type == ConsoleEventType::Debug || type == ConsoleEventType::Input ||
                             type == ConsoleEventType::Output || type == ConsoleEventType::Local;
        const bool full = !oneLine && event.ShowStackTrace();
        const std::string text = fmt::format("{0} {1}", prefix, full ? event.Message() : event.MessageShort());
        if (wrapContent)
            ImGui::TextWrapped("%s", text.c_str());
        else
            ImGui::TextUnformatted(text.c_str());
        if (full) {
            ImGui::Indent(20);
            ImGui::TextWrapped("%s", event.StackTrace().c_str());
            ImGui::Unindent(20);
        }
        // The row's area spans the whole width; a press on it opens or closes its stack trace.
        const ImVec2 areaMax{areaMin.x + static_cast<float>(Screen::Width()), ImGui::GetCursorScreenPos().y};
        if (!oneLine && !event.StackTrace().empty() && ImGui::IsWindowHovered() &&
            ImGui::IsMouseHoveringRect(areaMin, areaMax) && ImGui::IsMouseClicked(0))
            event.SetShowStackTrace(!event.ShowStackTrace());
        total += ImGui::GetCursorPosY() - start;
        ImGui::PopStyleColor();
        ImGui::PopID();
    }
    space();
    height = std::max(0.0f, total - windowRect.height);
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

void GUIButtons::Describe(TypeBuilder<GUIButtons>& type) { type.Field("_multiTouch", &GUIButtons::_multiTouch); }

void GUIButtons::OnWake() {
    RegisterWithSharedGUI();
    if (!_skin) _skin = GetSharedSkin();
}

void GUIButtons::OnStart() {
    if (!_skin) _skin = GUISkin{};
    _commandLine = std::make_unique<LocalCommandLine>();
}

void GUIButtons::OnDestroy() { UnregisterFromSharedGUI(); }

void GUIButtons::OnFrame() {
    RunTouchGesture();
    if (Input::KeyPressed(toggle)) SetVisible(!visible());
}

void GUIButtons::UpdateRect() {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    _windowRect = w < h ? Rect{0, 0, w, 0.35f * h} : Rect{w - panelWidth, 0, panelWidth, h};
}

void GUIButtons::OnGUI() {
    if (!visible()) {
        _focused = false;
        return;
    }
    UpdateRect();
    if (ImGui::IsMouseClicked(0)) _focused = _windowRect.Contains(DebuggerSharedGUI::MousePosition());
    if (BeginWindow("Buttons", kButtonWindowID)) {
        ViewScroll();
        // The group is looked up by its path on every pass: a button's command may have removed it.
        CommandPanel::Group* group = CommandPanel::FindGroup(_group);
        if (!group) group = &CommandPanel::GetRoot();
        _group = group->path();
        const float height = 0.1f * static_cast<float>(Screen::Height());
        const float width = ImGui::GetContentRegionAvail().x;
        ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0.2f, 0.2f, 0.3f, 1));
        ImGui::TextUnformatted(_group.c_str());
        ImGui::PopStyleColor();
        ImGui::Separator();
        std::string chosen, command;
        if (group->Parent() && ImGui::Button("..", {width, height})) chosen = group->Parent()->path();
        ImGui::PushStyleColor(ImGuiCol_Button,
                              ConsoleToImGui(ColorConverter::HexToRGB("89AFFF") * Color(0.6f, 0.6f, 0.6f, 1)));
        for (const auto& child : group->Children())
            if (ImGui::Button(child->name.c_str(), {width, height})) chosen = child->path();
        ImGui::PopStyleColor();
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.2f, 0.55f, 0.25f, 1));
        for (const auto& [label, text] : group->Commands())
            if (ImGui::Button(label.c_str(), {width, height})) command = text;
        ImGui::PopStyleColor();
        if (!chosen.empty()) _group = chosen;
        if (!command.empty()) {
            _commandLine->Execute(command);
            if (const Ref<GUIConsole> console = FindConsole()) console->SetSnapToLatest(true);
        }
    }
    EndWindow();
}

}  // namespace Quarvel::Vantle::Debugger

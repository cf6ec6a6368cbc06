#include "devtools/debugger/GUIButtons.h"

#include <imgui.h>

#include "core/console/CommandPanel.h"
#include "devtools/debugger/GUIConsole.h"
#include "engine/Engine.h"

REGISTER_TYPE(Quarvel::Vantle::Debugger::GUIButtons, Quarvel::Vantle::Debugger::GUIScrollWindowBase, "GUIButtons");

namespace Quarvel::Vantle::Debugger {

void GUIButtons::Describe(TypeBuilder<GUIButtons>& type) { type.Field("_multiTouch", &GUIButtons::_multiTouch); }

void GUIButtons::OnStart() {
    if (!_skin) _skin = GUISkin{};
    _commandLine = std::make_unique<LocalCommandLine>();
}

void GUIButtons::OnFrame() {
    RunTouchGesture();
    ToggleOnKey();
}

void GUIButtons::UpdateRect() {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    _windowRect = w < h ? Rect{0, 0, w, 0.35f * h} : Rect{w - kPanelWidth, 0, kPanelWidth, h};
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
                              ToImGui(ColorConverter::HexToRGB("89AFFF") * Color(0.6f, 0.6f, 0.6f, 1)));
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
            if (const Ref<GUIConsole> console = DebuggerSharedGUI::FindWindow<GUIConsole>())
                console->SetSnapToLatest(true);
        }
    }
    EndWindow();
}

}  // namespace Quarvel::Vantle::Debugger

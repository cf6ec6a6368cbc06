#include "devtools/debugger/ConsoleDrawer.h"

#include <imgui.h>

#include "devtools/debugger/DebuggerSharedGUI.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace Quarvel::Vantle::Debugger {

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
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(ConsoleEventTypeExtenstions::GetColor(event.Type())));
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

}  // namespace Quarvel::Vantle::Debugger

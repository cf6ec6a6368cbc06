/*
 * Draws a titled window through a replaceable callback and keeps windowRect in step with where the
 * window really is.
 */
#include "devtools/tools/CustomGUIWindow.h"

#include <imgui.h>

namespace {

constexpr ImGuiWindowFlags fixedFlags = ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse;

int nextWindowId = 1;

}  // namespace

CustomGUIWindow::CustomGUIWindow() : windowId(nextWindowId++) {}

void CustomGUIWindow::DrawWindow() {
    if (!isVisible || !windowDrawHandler) return;
    // ImGui takes the window's identity from "###" onward, so the title may change without making
    // a new window.
    const std::string label = title + "###" + Identity();
    ImGuiWindowFlags flags = fixedFlags | extraLayoutOptions;
    if (useAutoLayout) {
        flags |= ImGuiWindowFlags_AlwaysAutoResize;
        // Set just as the window appears, so the user can drag it afterwards; the fixed layout
        // below forces its rectangle every frame.
        ImGui::SetNextWindowPos({windowRect.x, windowRect.y}, ImGuiCond_Appearing);
    } else {
        ImGui::SetNextWindowPos({windowRect.x, windowRect.y}, ImGuiCond_Always);
        ImGui::SetNextWindowSize({windowRect.width, windowRect.height}, ImGuiCond_Always);
    }
    if (ImGui::Begin(label.c_str(), nullptr, flags)) windowDrawHandler(0);
    const ImVec2 position = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    windowRect = {position.x, position.y, size.x, size.y};
    // ImGui wants End after every Begin, even one that returned false.
    ImGui::End();
}

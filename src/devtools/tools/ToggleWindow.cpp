#include "devtools/tools/ToggleWindow.h"

#include <imgui.h>

#include "devtools/tools/MemoryProfiler.h"
#include "engine/Engine.h"

ToggleWindow::ToggleWindow(MemoryProfiler& parent) : parent(&parent) {
    windowDrawHandler = [this](int id) { DrawWindowOverride(id); };
    // At the left edge, between the game's panels there, and with no backing to hide what lies behind.
    extraLayoutOptions = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoBackground;
    isVisible = true;
}

void ToggleWindow::DrawWindowOverride(int) {
    ImGui::BeginGroup();
    ImGui::Dummy({0, 10});
    if (ImGui::Button("Memory Profiler")) {
        parent->Summary().isVisible = true;
        isVisible = false;
    }
    ImGui::Dummy({0, 10});
    ImGui::EndGroup();
}

/*
 * Draws the resources of the group in userObject as rows of size and name in a scrolling child,
 * with three buttons below. Two buttons change the group's snapshot and filter; Close hides this
 * window and shows the parent's summary again. With no group set, nothing is drawn.
 */
#include "devtools/tools/DetailsWindow.h"

#include <imgui.h>

#include "devtools/tools/MemoryProfiler.h"
#include "engine/Engine.h"

DetailsWindow::DetailsWindow(MemoryProfiler& parent) : parent(&parent) {
    // The handler captures this object's address, so the window must stay where it was built for
    // as long as the handler can run.
    windowDrawHandler = [this](int id) { DrawWindowOverride(id); };
    title = "Memory Details";
    windowRect = {10, 10, 0, 0};
}

void DetailsWindow::DrawWindowOverride(int) {
    ProfilerResourcesGroup* group = userObject;
    if (!group) return;
    ImGui::BeginChild("list", {0.4f * screenRect.width, 0.75f * screenRect.height}, true);
    // Puts back the scroll saved after the last drawing, only in the frame the child appears, so
    // later scrolling by the user stands.
    if (ImGui::IsWindowAppearing()) ImGui::SetScrollY(detailsWinScroll.y);
    for (const auto& [name, bytes] : group->ResourcesInfo()) {
        if (name.empty())
            ImGui::TextColored({0.4f, 1, 0.4f, 1}, "%s",
                               fmt::format("{0} -> (MemAllocated)", MemoryProfiler::FormatBytesSize(bytes)).c_str());
        else
            ImGui::TextUnformatted(fmt::format("{0} -> {1}", MemoryProfiler::FormatBytesSize(bytes), name).c_str());
    }
    detailsWinScroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
    if (ImGui::Button("Show New MemAllocs")) {
        group->CreateResourcesSnapshot();
        group->ClearListing();
        group->SetFilterSnapshotResources(true);
    }
    ImGui::SameLine(0, 10);
    if (ImGui::Button("Show All")) {
        group->ClearResourcesSnapshot();
        group->SetFilterSnapshotResources(false);
    }
    ImGui::SameLine(0, 10);
    if (ImGui::Button("Close")) {
        isVisible = false;
        parent->Summary().isVisible = true;
    }
}

/*
 * Draws a row for each group, refreshing the enabled ones on the way, then the heap figure and the
 * buttons. Moving between windows is done by flipping their isVisible flags: a group's button
 * hands that group to the details window and hides this one, and Close brings back the toggle
 * window.
 */
#include "devtools/tools/SummaryWindow.h"

#include <imgui.h>
#include <malloc.h>

#include "devtools/tools/MemoryProfiler.h"
#include "engine/Engine.h"

SummaryWindow::SummaryWindow(MemoryProfiler& parent, std::vector<std::unique_ptr<ProfilerResourcesGroup>>& groups)
    : parent(&parent), listResourceGroups(&groups) {
    // The handler captures this, so the window must stay at one address for as long as the handler
    // can run.
    windowDrawHandler = [this](int id) { DrawWindowOverride(id); };
    windowRect = {10, 10, 0, 0};
}

void SummaryWindow::DrawWindowOverride(int) {
    for (const auto& group : *listResourceGroups) {
        // Two groups can show the same button text, such as "(0 -> 0 B)", so the group's address
        // keeps their ids apart.
        ImGui::PushID(group.get());
        bool enabled = group->IsEnabled();
        if (ImGui::Checkbox(group->GroupTypeName().c_str(), &enabled)) group->SetEnabled(enabled);
        if (group->IsEnabled()) {
            group->UpdateProfilerInfo();
            totalGroupsMemory += group->GroupMemSize();
            ImGui::SameLine(190);
            const std::string button = fmt::format("({0} -> {1})", group->NumResources(),
                                                   MemoryProfiler::FormatBytesSize(group->GroupMemSize()));
            if (ImGui::Button(button.c_str())) {
                DetailsWindow& details = parent->Details();
                details.userObject = group.get();
                details.isVisible = true;
                isVisible = false;
                // The return skips the PopID at the end of the loop, so this row's id is popped
                // here.
                ImGui::PopID();
                return;
            }
        }
        ImGui::Dummy({0, 5});
        ImGui::PopID();
    }
    // uordblks counts the bytes in use in the arenas and hblkhd those in mapped blocks, so large
    // allocations are included.
    const struct mallinfo2 heap = mallinfo2();
    ImGui::Text("Heap used: %s", MemoryProfiler::FormatBytesSize(heap.uordblks + heap.hblkhd).c_str());
    ImGui::Dummy({0, 25});
    if (ImGui::Button("Unload Unused Assets")) Assets::ReleaseUnused();
    ImGui::Dummy({0, 10});
    // Memory here is released as it goes: there is nothing to collect but what no one holds.
    if (ImGui::Button("Garbage Collect")) {
        // Assets go first, so that malloc_trim can hand the memory they free back to the system.
        Assets::ReleaseUnused();
        malloc_trim(0);
    }
    ImGui::Dummy({0, 10});
    if (ImGui::Button("Close")) {
        isVisible = false;
        parent->Toggle().isVisible = true;
    }
}

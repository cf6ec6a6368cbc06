#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "devtools/tools/CustomGUIWindow.h"

class MemoryProfiler;
class ProfilerResourcesGroup;

/// Each group's count and size, the heap in use, and the buttons that free memory.
class SummaryWindow : public CustomGUIWindow {
public:
    SummaryWindow(MemoryProfiler& parent, std::vector<std::unique_ptr<ProfilerResourcesGroup>>& groups);
    void DrawWindowOverride(int windowId) override;

    MemoryProfiler* parent;
    std::vector<std::unique_ptr<ProfilerResourcesGroup>>* listResourceGroups;
    Rect screenRect;
    /// The sum of the last draw, shown in the title of the next; 64 bits, as the sizes are.
    std::uint64_t totalGroupsMemory = 0;

private:
    const char* Identity() const override { return "memorysummary"; }
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devtools/tools/DetailsWindow.h"
#include "devtools/tools/ProfilerResourcesGroup.h"
#include "devtools/tools/SummaryWindow.h"
#include "devtools/tools/ToggleWindow.h"
#include "engine/gui/ImmediateGui.h"

/// Three small windows: a button that opens the summary of resource groups with their counts and sizes, and the details
/// of one group. At most one of them shows at a time.
class MemoryProfiler : public GuiComponent {
public:
    static MemoryProfiler* Instance() { return instance.Peek(); }
    /// Two decimals at most, no trailing zeros: "0 B", "1023 B", "1.5 KB", "1 MB".
    static std::string FormatBytesSize(std::uint64_t bytes);

    const std::vector<std::unique_ptr<ProfilerResourcesGroup>>& Groups() const { return listResourceGroups; }
    ToggleWindow& Toggle() { return *toggleWindow; }
    SummaryWindow& Summary() { return *profilerWindow; }
    DetailsWindow& Details() { return *detailsWindow; }
    void OnGUI() override;

    Rect screenRect;

private:
    void OnWake() override;

    static inline Ref<MemoryProfiler> instance;
    std::vector<std::unique_ptr<ProfilerResourcesGroup>> listResourceGroups;
    std::unique_ptr<ToggleWindow> toggleWindow;
    std::unique_ptr<SummaryWindow> profilerWindow;
    std::unique_ptr<DetailsWindow> detailsWindow;
};

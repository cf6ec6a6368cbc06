#pragma once

#include "devtools/tools/CustomGUIWindow.h"

class MemoryProfiler;

/// The one button that opens the summary.
class ToggleWindow : public CustomGUIWindow {
public:
    explicit ToggleWindow(MemoryProfiler& parent);
    void DrawWindowOverride(int windowId) override;

    MemoryProfiler* parent;

private:
    const char* Identity() const override { return "memorytoggle"; }
};

#pragma once

#include "devtools/tools/CustomGUIWindow.h"

class MemoryProfiler;

/// The resources of one group, or only those made since a snapshot.
class DetailsWindow : public CustomGUIWindow {
public:
    explicit DetailsWindow(MemoryProfiler& parent);
    void DrawWindowOverride(int windowId) override;

    MemoryProfiler* parent;
    Rect screenRect;
    Vec2 detailsWinScroll{0};

private:
    const char* Identity() const override { return "memorydetails"; }
};

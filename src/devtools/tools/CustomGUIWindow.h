#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"

class ProfilerResourcesGroup;

/// Base of the memory profiler's windows: a window laid out by its contents (or at a fixed rectangle), drawn by its
/// callback while it is visible.
class CustomGUIWindow {
public:
    using DrawHandler = std::function<void(int)>;

    CustomGUIWindow();
    virtual ~CustomGUIWindow() = default;
    void DrawWindow();
    virtual void DrawWindowOverride(int) {}

    int windowId;
    std::string title;
    Rect windowRect;
    bool isVisible = false;
    bool useAutoLayout = true;
    /// Window flags added to the layout's own.
    int extraLayoutOptions = 0;
    /// The group that the window shows, where it shows one.
    ProfilerResourcesGroup* userObject = nullptr;
    DrawHandler windowDrawHandler;

protected:
    /// The window's identity among the developer windows, whatever its title says.
    virtual const char* Identity() const = 0;
};

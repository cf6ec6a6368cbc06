#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gui/ImmediateGui.h"

/// One kind of loaded resource as the memory profiler lists it: each one's name and size, and a snapshot to show only
/// those made since.
class IProfilerResourcesGroup {
public:
    virtual ~IProfilerResourcesGroup() = default;
    virtual const std::string& GroupTypeName() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual int NumResources() const = 0;
    virtual const std::vector<std::pair<std::string, std::uint64_t>>& ResourcesInfo() const = 0;
    virtual std::uint64_t GroupMemSize() const = 0;
    virtual bool FilterSnapshotResources() const = 0;
    virtual void SetFilterSnapshotResources(bool filter) = 0;
    virtual const std::set<const void*>& LastResourcesSnapshot() const = 0;
    virtual void CreateResourcesSnapshot() = 0;
    virtual void ClearResourcesSnapshot() = 0;
    virtual void UpdateProfilerInfo() = 0;
};

/// A group over whatever its collector finds: an identity, a name and a size for each resource.
class ProfilerResourcesGroup : public IProfilerResourcesGroup {
public:
    struct Resource {
        const void* id;
        std::string name;
        std::uint64_t bytes;
    };
    using Collector = std::function<std::vector<Resource>()>;

    ProfilerResourcesGroup(std::string name, Collector collect) : name(std::move(name)), collect(std::move(collect)) {}

    const std::string& GroupTypeName() const override { return name; }
    bool IsEnabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    int NumResources() const override { return count; }
    const std::vector<std::pair<std::string, std::uint64_t>>& ResourcesInfo() const override { return listing; }
    std::uint64_t GroupMemSize() const override { return total; }
    bool FilterSnapshotResources() const override { return filter; }
    void SetFilterSnapshotResources(bool value) override { filter = value; }
    const std::set<const void*>& LastResourcesSnapshot() const override { return snapshot; }
    void CreateResourcesSnapshot() override;
    void ClearResourcesSnapshot() override { snapshot.clear(); }
    void UpdateProfilerInfo() override { InternalUpdateProfilerInfo(false, filter); }
    /// Empties the listing, as a fresh snapshot does.
    void ClearListing() { listing.clear(); }

private:
    /// At most once a frame: a new snapshot, or the listing rebuilt, leaving out the snapshot when filtering.
    void InternalUpdateProfilerInfo(bool createSnapshot, bool filterOutSnapshot);

    std::string name;
    Collector collect;
    bool enabled = true;
    int count = 0;
    std::vector<std::pair<std::string, std::uint64_t>> listing;
    std::uint64_t total = 0;
    bool filter = false;
    std::set<const void*> snapshot;
    std::int64_t lastFrameProfilerInfoUpdated = -1;
};

class MemoryProfiler;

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

/// The one button that opens the summary.
class ToggleWindow : public CustomGUIWindow {
public:
    explicit ToggleWindow(MemoryProfiler& parent);
    void DrawWindowOverride(int windowId) override;

    MemoryProfiler* parent;

private:
    const char* Identity() const override { return "memorytoggle"; }
};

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

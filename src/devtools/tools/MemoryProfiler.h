#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
    virtual const std::vector<std::pair<std::string, std::int64_t>>& ResourcesInfo() const = 0;
    virtual std::int64_t GroupMemSize() const = 0;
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
        std::int64_t bytes;
    };
    using Collector = std::function<std::vector<Resource>()>;

    ProfilerResourcesGroup(std::string name, Collector collect) : name(std::move(name)), collect(std::move(collect)) {}

    const std::string& GroupTypeName() const override { return name; }
    bool IsEnabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    int NumResources() const override { return count; }
    const std::vector<std::pair<std::string, std::int64_t>>& ResourcesInfo() const override { return listing; }
    std::int64_t GroupMemSize() const override { return total; }
    bool FilterSnapshotResources() const override { return filter; }
    void SetFilterSnapshotResources(bool value) override { filter = value; }
    const std::set<const void*>& LastResourcesSnapshot() const override { return snapshot; }
    void CreateResourcesSnapshot() override;
    void ClearResourcesSnapshot() override { snapshot.clear(); }
    void UpdateProfilerInfo() override { Update(false, filter); }
    /// Empties the listing, as a fresh snapshot does.
    void ClearListing() { listing.clear(); }

private:
    void Update(bool createSnapshot, bool filterOutSnapshot);

    std::string name;
    Collector collect;
    bool enabled = true;
    int count = 0;
    std::vector<std::pair<std::string, std::int64_t>> listing;
    std::int64_t total = 0;
    bool filter = false;
    std::set<const void*> snapshot;
    std::int64_t lastFrameProfilerInfoUpdated = -1;
};

/// Three small windows: a button that opens the summary of resource groups with their counts and sizes, and the details
/// of one group.
class MemoryProfiler : public GuiComponent {
public:
    static MemoryProfiler* Instance() { return instance.Peek(); }
    /// Two decimals at most, no trailing zeros: "0 B", "1023 B", "1.5 KB", "1 MB".
    static std::string FormatBytesSize(std::int64_t bytes);

    const std::vector<std::unique_ptr<ProfilerResourcesGroup>>& Groups() const { return listResourceGroups; }
    bool toggleVisible = true, summaryVisible = false, detailsVisible = false;
    void OnGUI() override;

private:
    void OnWake() override;
    void DrawToggle();
    void DrawSummary();
    void DrawDetails();

    static inline Ref<MemoryProfiler> instance;
    std::vector<std::unique_ptr<ProfilerResourcesGroup>> listResourceGroups;
    ProfilerResourcesGroup* shownGroup = nullptr;
    std::int64_t totalGroupsMemory = 0;
};

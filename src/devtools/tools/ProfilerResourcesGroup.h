#pragma once

#include <functional>

#include "devtools/tools/IProfilerResourcesGroup.h"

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

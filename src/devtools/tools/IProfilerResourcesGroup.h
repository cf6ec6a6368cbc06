#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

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

/*
 * Fills a group's snapshot or its listing from what the collector finds, both through one function
 * that does its work at most once a frame.
 */
#include "devtools/tools/ProfilerResourcesGroup.h"

#include "engine/Engine.h"

void ProfilerResourcesGroup::CreateResourcesSnapshot() {
    // Forgetting the last frame lets the snapshot be taken even when the listing was already
    // refreshed in this one.
    lastFrameProfilerInfoUpdated = -1;
    InternalUpdateProfilerInfo(true, false);
}

void ProfilerResourcesGroup::InternalUpdateProfilerInfo(bool createSnapshot, bool filterOutSnapshot) {
    if (Time::Frame() == lastFrameProfilerInfoUpdated) return;
    lastFrameProfilerInfoUpdated = Time::Frame();
    const std::vector<Resource> all = collect();
    if (createSnapshot) {
        snapshot.clear();
        for (const Resource& resource : all) snapshot.insert(resource.id);
        return;
    }
    // The count takes in filtered resources, the listing and total do not: with five found and two
    // of them in the snapshot, count is 5 and the listing holds 3.
    count = static_cast<int>(all.size());
    listing.clear();
    total = 0;
    for (const Resource& resource : all) {
        if (filterOutSnapshot && snapshot.contains(resource.id)) continue;
        listing.emplace_back(std::string(Strings::Trim(resource.name)), resource.bytes);
        total += resource.bytes;
    }
}

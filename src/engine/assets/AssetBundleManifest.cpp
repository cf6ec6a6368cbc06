/*
 * Reads a JSON object that maps each bundle to its direct dependencies, and walks it breadth first
 * to find the indirect ones.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>

#include "engine/types/Codec.h"

AssetRef<AssetBundleManifest> AssetBundleManifest::Decode(const AssetSource& source) {
    auto manifest = std::make_shared<AssetBundleManifest>();
    manifest->directDependencies = FromJson<decltype(directDependencies)>(Json::Parse(source.bytes), source.file);
    return manifest;
}

std::vector<std::string> AssetBundleManifest::AllDependencies(const std::string& bundle) const {
    // The list is both queue and visited set, so cycles end. If A needs B and C, and B needs D, it
    // grows to A, B, C, D, and A is dropped last.
    std::vector<std::string> reached = {bundle};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const auto direct = directDependencies.find(reached[next]);
        if (direct == directDependencies.end()) continue;
        for (const std::string& dependency : direct->second) {
            if (std::ranges::find(reached, dependency) == reached.end()) reached.push_back(dependency);
        }
    }
    reached.erase(reached.begin());
    return reached;
}

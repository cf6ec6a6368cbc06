/*
 * Answers which bundles a bundle needs, either from a map filled in code or from the baked
 * manifest. Each source has its own lookup, and the walk through further bundles is shared in the
 * base class. The map's source runs that walk before it adds an entry, so a new dependency is
 * checked against those added earlier.
 */
#include "content/bundles/AssetBundleDependencyControllers.h"

#include <algorithm>

namespace Quarvel::ContentManager::AssetBundles {

bool IAssetBundleDependencyController::HasDependency(const std::string& assetBundle,
                                                     const std::string& dependentAssetBundleId) const {
    // Each bundle is visited once, since a manifest's bundles may need each other.
    BundleIds reached = {assetBundle};
    // Walks by index because push_back may move the list while it grows. With A needing B and B
    // needing C, a search from A for C visits A, then B, and stops at C.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const std::string& id : FindDependentAssetBundleIdList(reached[i])) {
            if (id == dependentAssetBundleId) return true;
            if (std::ranges::count(reached, id) == 0) reached.push_back(id);
        }
    }
    return false;
}

void CustomAssetBundleDependencyController::AddDependentAssetBundleId(const std::string& assetBundleId,
                                                                      const std::string& dependentAssetBundleId) {
    BundleIds& dependencies = assetBundleDependencyDict[assetBundleId];
    if (std::ranges::count(dependencies, dependentAssetBundleId) > 0) return;
    // The search runs from the new dependency back to the bundle: if A already needs B, adding A
    // under B finds B from A and is refused. The search does not compare its own start, so a
    // bundle that would need itself is tested apart.
    if (dependentAssetBundleId == assetBundleId || HasDependency(dependentAssetBundleId, assetBundleId)) {
        logger.Error("Failed to create dependency. A circular dependency would be create if [{0}] depends on [{1}]",
                     assetBundleId, dependentAssetBundleId);
        return;
    }
    dependencies.push_back(dependentAssetBundleId);
}

BundleIds CustomAssetBundleDependencyController::FindDependentAssetBundleIdList(
    const std::string& assetBundleId) const {
    return assetBundleDependencyDict.contains(assetBundleId) ? assetBundleDependencyDict.at(assetBundleId)
                                                             : BundleIds{};
}

void VantleAssetBundleDependencyController::AddDependentAssetBundleId(const std::string&, const std::string&) {
    logger.Error(
        "AddDependentAssetBundleId is not supported when using bundle provider [Vantle]. Dependencies are generated at "
        "build time.");
}

BundleIds VantleAssetBundleDependencyController::FindDependentAssetBundleIdList(
    const std::string& assetBundleId) const {
    return assetBundleManifest->AllDependencies(assetBundleId);
}

}  // namespace Quarvel::ContentManager::AssetBundles

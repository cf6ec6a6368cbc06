#pragma once

#include <map>
#include <memory>

#include "content/Logger.h"
#include "content/storage/StorageContracts.h"
#include "engine/assets/AssetBundleManifest.h"

namespace Quarvel::ContentManager {

class ContentManager;
using BundleIds = std::vector<std::string>;

NAMED_ENUM(BundleLoadState, Initializing, InProgress, Failure, Success, Unloading);

/// How one bundle stands.
struct AssetBundleInfo {
    std::string id;
    BundleRef assetBundle;
    BundleLoadState bundleLoadState = BundleLoadState::Initializing;
    float progress = 0;
    std::string error;
    std::int64_t currentSizeInBytes = 0;
    std::int64_t maxSizeInBytes = 0;
    /// Successful loads not yet matched by an unload.
    std::uint32_t refCount = 0;
    /// Of an unload that was asked for during the load.
    bool unloadAllLoadedObjects = false;
};

namespace AssetBundles {

/// Owns the loaded bundles: each file is loaded once, shared by count, and released with its last user.
class AssetBundleController {
public:
    using Record = std::shared_ptr<AssetBundleInfo>;

    static void SetLogLevel(LogLevel level) { logger.level = level; }

    AssetBundleController(ContentManager& contentManager, ConfiguredItem configuredItem)
        : contentManager(contentManager), configuredItem(configuredItem) {}

    Record FindAssetBundleInfo(const std::string& id) const;
    std::vector<Record> FindAssetBundleInfoList() const;
    bool IsAssetBundleLoaded(const std::string& id) const;

    TaskOf<BundleRef> LoadAssetBundle(std::string id);
    /// Side by side. One failure fails the list, but the others stay loaded and counted.
    TaskEnumerator LoadAssetBundleList(BundleIds ids);
    void UnloadAssetBundle(const std::string& id, bool unloadAllLoadedObjects);
    void UnloadAssetBundleList(const BundleIds& ids, bool unloadAllLoadedObjects);
    /// Releases one user of each.
    void UnloadAllAssetBundles(bool unloadAllLoadedObjects);

    TaskOf<AssetRef<AssetBundleManifest>> LoadAssetBundleManifest();
    const AssetRef<AssetBundleManifest>& Manifest() const { return assetBundleManifest; }

private:
    static inline Logger logger{"ContentManager.AssetBundleController"};

    TaskEnumerator LoadFile(Record record);
    static TaskEnumerator AwaitLoad(Record record);
    TaskEnumeratorStatus FinishLoad(const Record& record, const TaskEnumeratorStatus& load);
    static TaskEnumeratorStatus Share(AssetBundleInfo& record);
    void Forget(const Record& record);

    ContentManager& contentManager;
    ConfiguredItem configuredItem;
    std::map<std::string, Record> assetBundleInfoByAssetName;
    AssetRef<AssetBundleManifest> assetBundleManifest;
};

}  // namespace AssetBundles
}  // namespace Quarvel::ContentManager

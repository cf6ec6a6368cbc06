#pragma once

#include "content/bundles/AssetBundleContext.h"
#include "content/bundles/AssetBundleDependencyControllers.h"
#include "content/remote/UpdateController.h"
#include "content/storage/StorageController.h"
#include "core/singletons/IndestructibleSingletonBehaviour.h"

namespace Quarvel::ContentManager {

/// The content library's one entry: it owns the storage, update and bundle layers and hands each request to one.
class ContentManager : public Core::IndestructibleSingletonBehaviour<ContentManager> {
public:
    using ContextRef = std::shared_ptr<AssetBundles::AssetBundleContext>;
    using BundleRecord = AssetBundles::AssetBundleController::Record;

    static constexpr char kLogLevelKey[] = "contentmanager.loglevel";
    static constexpr ConfiguredItem AssetBundleConfiguredItem = ConfiguredItem::bundle;

    /// Raised once; a later subscriber is never called.
    Event<> Initialized;
    /// Whether it succeeded, and why not.
    Event<bool, const TaskError&> RemoteManifestUpdated;

    static LogLevel GetLogLevel() { return logger.level; }
    /// This build keeps the content log silent, whatever level is asked for.
    static void SetLogLevel(LogLevel level);
    /// The console's "contentmanager.setloglevel level=N".
    static std::string SetLogLevelCommand(const std::vector<std::string>& argv);

    TaskEnumerator Init(std::vector<ContentServiceInfo> services, bool updateManifestOnInit,
                        std::vector<std::string> deviceRequirementList);
    [[deprecated(
        "Use the other Init overload that exposes the updateManifestOnInit parameter. "
        "This one implicitely uses updateManifestOnInit = true, which does not complete initialization if manifest "
        "update fails and might not be the desired behavior")]] TaskEnumerator
    Init(std::vector<ContentServiceInfo> services, std::vector<std::string> deviceRequirementList);
    bool IsInitialized() const { return isInitialized; }
    /// This build fetches nothing, and succeeds at once.
    TaskEnumerator UpdateAndLoadRemoteManifest(std::vector<ContentServiceInfo> services);

    /// From the first of the item's storages that has it. `T` is `Bytes`, `std::string`, `TextureRef` or `BundleRef`.
    template <class T>
    TaskOf<T> LoadAsset(ConfiguredItem item, std::string assetId, AssetHash hash = AssetHash::Default) {
        return Delivering<T>(SearchStorages(typeid(T), item, std::move(assetId), hash));
    }
    template <class T>
    TaskOf<T> LoadJson(ConfiguredItem item, std::string assetId) {
        return Storage::ParseLoadedJson<T>(LoadAsset<std::string>(item, std::move(assetId)),
                                           [](const std::exception& failure) { return TaskError(failure.what()); });
    }
    bool DoesAssetExist(ConfiguredItem item, const std::string& assetId);
    /// The stamp of the file that `LoadAsset` would read now; empty when a storage cannot tell or none has it.
    std::optional<Storage::AssetStamp> FindAssetStamp(ConfiguredItem item, const std::string& assetId);
    // All content ships with this build.
    bool IsAssetBakedIn(ConfiguredItem, const std::string&) const { return true; }
    bool IsAssetUpToDate(ConfiguredItem, const std::string&) const { return true; }
    int GetAssetBuildId(ConfiguredItem item, const std::string& assetId) const {
        return updateController.GetAssetBuildId(item, assetId);
    }
    void ClearConfiguredItemStorageIdListCache() { configuredItemStorageIdListDict.clear(); }

    /// 0 when it cannot be told.
    std::int64_t GetUpdateDownloadSize(ConfiguredItem item, const Remote::AssetIds& assetIds) const;
    std::int64_t GetUpdateDownloadSize(ConfiguredItem item, const std::string& assetId) const {
        return GetUpdateDownloadSize(item, Remote::AssetIds{assetId});
    }
    /// -1 when it cannot be told.
    std::int64_t GetRequiredAssetsUpdateDownloadSize(ConfiguredItem item) const;
    UpdateAssetTask UpdateAsset(ConfiguredItem item, const std::string& assetId);
    UpdateAssetTask UpdateAssetList(ConfiguredItem item, const Remote::AssetIds& assetIds);
    UpdateAssetTask UpdateRequiredAssets(ConfiguredItem item);

    TaskOf<BundleRef> LoadAssetBundle(const std::string& id) { return assetBundleController.LoadAssetBundle(id); }
    TaskEnumerator LoadAssetBundleList(const BundleIds& ids) { return assetBundleController.LoadAssetBundleList(ids); }
    void UnloadAssetBundle(const std::string& id, bool unloadAllLoadedObjects);
    void UnloadAssetBundleList(const BundleIds& ids, bool unloadAllLoadedObjects);
    void UnloadAllAssetBundles(bool unloadAllLoadedObjects);
    BundleRecord FindAssetBundleInfo(const std::string& id) const {
        return assetBundleController.FindAssetBundleInfo(id);
    }
    std::vector<BundleRecord> FindAssetBundleInfoList() const {
        return assetBundleController.FindAssetBundleInfoList();
    }
    bool IsAssetBundleLoaded(const std::string& id) const { return assetBundleController.IsAssetBundleLoaded(id); }

    BundleIds FindDependentAssetBundleIdList(const std::string& id) const;
    void AddDependentAssetBundleId(const std::string& id, const std::string& dependencyId);
    void AddDependentAssetBundleIdList(const std::string& id, const BundleIds& dependencyIds);
    bool AssetBundleHasDependency(const std::string& id, const std::string& dependencyId) const;

    ContextRef GetOrCreateAssetBundleContext(const std::string& name);
    void AddAssetBundleContext(const ContextRef& context) { assetBundleContextsByName[context->Name()] = context; }
    /// Gives back all that the context holds.
    void RemoveAssetBundleContext(const std::string& name);
    void RemoveAssetBundleContext(const ContextRef& context) { RemoveAssetBundleContext(context->Name()); }

private:
    static inline Logger logger{"ContentManager"};

    void OnSingletonAwake() override;
    TaskEnumerator DoLoadAssetBundleManifest();
    TaskEnumerator SearchStorages(const std::type_info& type, ConfiguredItem item, std::string assetId, AssetHash hash);
    std::vector<ConfiguredItemStorageId> FindConfiguredItemStorageIdList(ConfiguredItem item);

    bool isInitialized = false;
    Storage::StorageController storageController;
    Remote::UpdateController updateController{storageController, ConfiguredItemStorageId::persistent};
    AssetBundles::AssetBundleController assetBundleController{*this, AssetBundleConfiguredItem};
    /// Declared in code, unless `Init` finds a bundle manifest.
    std::unique_ptr<AssetBundles::IAssetBundleDependencyController> assetBundleDependencyController =
        std::make_unique<AssetBundles::CustomAssetBundleDependencyController>();
    std::map<std::string, ContextRef> assetBundleContextsByName;
    std::map<ConfiguredItem, std::vector<ConfiguredItemStorageId>> configuredItemStorageIdListDict;
};

}  // namespace Quarvel::ContentManager

using Quarvel::ContentManager::ContentManager;

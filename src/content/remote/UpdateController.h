/*
 * Decides from three manifests per content service which assets to delete, download or leave to
 * the baked copy, and has the storage controller do the file work. Init comes first, since the
 * update calls refuse to run before it. DownloadRemoteManifest then supplies the remote manifest,
 * against which the clean-up and update calls compare the local one. Long work is returned as a
 * task that the caller advances until it ends, and the steps share their state through the three
 * manifest maps.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "config/ManifestData.h"
#include "content/remote/UpdateAssetTask.h"

namespace Quarvel::ContentManager::Remote {

using Configuration::AssetData;
using Configuration::ManifestData;
using AssetIds = std::vector<std::string>;

/// Compares each service's baked, local and remote manifests to decide what is kept, deleted or downloaded.
class UpdateController {
public:
    static constexpr char kNotInitializedError[] = "Not initialized. Did you call ContentManager.Init?";

    static void SetLogLevel(LogLevel level) { logger.level = level; }

    // Keeps a reference to the storage controller, which therefore has to outlive this object.
    UpdateController(Storage::StorageController& storageController, ConfiguredItemStorageId storageRepository)
        : storageController(storageController), storageRepository(storageRepository) {}

    /// Loads the stored manifests, drops stored files that the baked copy serves as well, and validates the rest.
    TaskEnumerator Init(std::vector<ContentServiceInfo> contentServiceInfoList,
                        std::vector<std::string> deviceRequirementList);
    bool IsInitialized() const { return initialized; }
    std::optional<ContentServiceInfo> FindContentServiceInfo(ConfiguredItem item) const;
    bool HasBundleContentService() const { return FindContentServiceInfo(ConfiguredItem::bundle).has_value(); }
    bool IsAssetBakedIn(ConfiguredItem item, const std::string& assetId) const;
    bool IsAssetUpToDate(ConfiguredItem item, const std::string& assetId) const;
    int GetAssetBuildId(ConfiguredItem item, const std::string& assetId) const;

    // Updates (UpdateControllerUpdates.cpp). They need a remote manifest, which this build never fetches.
    bool TryGetOutdatedOrMissingAssets(ConfiguredItem item, const AssetIds& ids, std::vector<AssetData>& assets,
                                       Error& error) const;
    bool TryGetOutdatedOrMissingRequiredAssets(ConfiguredItem item, std::vector<AssetData>& assets, Error& error) const;
    // A single asset goes through the list path as a list of one, so it gets the same hash check,
    // commit and manifest save.
    TaskEnumerator UpdateAsset(ConfiguredItem item, const std::string& assetId) {
        return UpdateAssetList(item, {assetId});
    }
    // The ids are taken by value because a coroutine keeps its parameters in its frame; a
    // reference could dangle between two steps.
    TaskEnumerator UpdateAssetList(ConfiguredItem item, AssetIds ids);
    TaskEnumerator UpdateRequiredAssets(ConfiguredItem item);

    // The remote manifest, and the clean-up that follows a new one (UpdateControllerRemote.cpp).
    TaskOf<ManifestData> DownloadRemoteManifest(std::optional<ContentServiceInfo> service);
    // Without a remote manifest the steps skip their work and still report success, so run
    // DownloadRemoteManifest first.
    TaskEnumerator UpdateRemoteManifestAndCleanup(ContentServiceInfo service);

private:
    using Manifests = std::map<ContentServiceInfo, ManifestData>;

    // Static, so SetLogLevel changes the level for every instance.
    static inline Logger logger{"ContentManager.UpdateController"};

    // The result is null if there is no such entry. Otherwise it points to manifest data, so don't
    // keep it across a change to that manifest.
    static const AssetData* FindEntry(const Manifests& manifests, const std::optional<ContentServiceInfo>& service,
                                      const std::string& assetId);
    static AssetIds KeysOf(const ManifestData& manifest);

    TaskEnumerator LoadManifest(ContentServiceInfo service, ConfiguredItemStorageId storageId,
                                std::string manifestLogName, Manifests& into);
    TaskEnumerator RevertAssetsLocalToBaked(ContentServiceInfo service);
    bool ShouldRevert(ContentServiceInfo service, const AssetData& local, const AssetData& baked) const;
    TaskEnumerator ValidateAssets(ContentServiceInfo service);
    bool IsValid(ContentServiceInfo service, const AssetData& local) const;
    bool HasLocalAndBakedManifests(ContentServiceInfo service) const;
    /// Each entry is replaced by the baked one if there is one and `revertToBaked` is set, and else removed.
    TaskEnumerator DeleteAssetsAndSave(ContentServiceInfo service, AssetIds keys, bool revertToBaked);
    TaskEnumerator DeleteLocalAsset(ContentServiceInfo service, std::string assetId);
    TaskEnumerator SaveLocalManifest(ContentServiceInfo service);

    bool TryGetRequiredAssetIds(ConfiguredItem item, AssetIds& ids, Error& error) const;
    UpdateAssetTask::Queue StartDownloads(ContentServiceInfo service, const std::vector<AssetData>& assets);
    TaskEnumerator DownloadAndCommit(ContentServiceInfo service, std::vector<AssetData> assets,
                                     UpdateAssetTask::Queue queue);
    TaskEnumerator CommitDownload(ContentServiceInfo service, AssetData asset);

    void StripUnsupportedAssetsFromManifest(ManifestData& manifest) const;
    TaskEnumerator RevertAssetsRemoteToBaked(ContentServiceInfo service);
    TaskEnumerator DeleteUnusedAssets(ContentServiceInfo service);
    TaskEnumerator DeleteOutdatedOptionalAssets(ContentServiceInfo service);
    bool HasRemoteAndLocalManifests(ContentServiceInfo service) const;

    Storage::StorageController& storageController;
    ConfiguredItemStorageId storageRepository;
    // While false, the TryGet calls refuse with kNotInitializedError before they look at a
    // manifest.
    bool initialized = false;
    std::vector<ContentServiceInfo> contentServiceInfos;
    // StripUnsupportedAssetsFromManifest drops a remote entry that needs a capability not listed
    // here.
    std::vector<std::string> requirement;
    Manifests bakedManifests;
    // A change to an entry has to be followed by SaveLocalManifest, as in DownloadAndCommit and
    // RevertAssetsRemoteToBaked.
    Manifests localManifests;
    // DownloadRemoteManifest sets the entry of a service, after unsupported assets have been
    // stripped.
    Manifests remoteManifests;
};

}  // namespace Quarvel::ContentManager::Remote

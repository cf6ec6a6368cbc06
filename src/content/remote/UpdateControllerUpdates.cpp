/*
 * Turns a list of asset ids into files that are downloaded, committed and entered in the local
 * manifest. The TryGet methods pick the assets whose local hash differs from the remote one or is
 * missing. UpdateAssetList then builds a download queue for them and drives DownloadAndCommit,
 * which finishes the whole queue before it commits the assets one by one and saves the manifest.
 * UpdateRequiredAssets takes the same path with the ids that the remote manifest marks as
 * required.
 */
#include "config/BuildInfoContent.h"
#include "content/remote/UpdateController.h"
#include "content/storage/StorageController.h"

namespace Quarvel::ContentManager::Remote {
namespace {

constexpr float downloadShare = 0.45f;
// The last tenth, from 0.9 to 1, is left for saving the local manifest.
constexpr float commitShare = 0.45f;

bool Refuse(Error& error, std::string message) {
    error = {std::move(message)};
    return false;
}

}  // namespace

bool UpdateController::TryGetRequiredAssetIds(ConfiguredItem item, AssetIds& ids, Error& error) const {
    ids.clear();
    if (!initialized) return Refuse(error, kNotInitializedError);
    const std::optional<ContentServiceInfo> service = FindContentServiceInfo(item);
    // An item without a service has nothing to update, so this is a success with an empty list.
    if (!service) return true;
    if (!remoteManifests.contains(*service)) return Refuse(error, "No remote manifest.");
    for (const auto& [key, remote] : remoteManifests.at(*service).content) {
        // The name is handed on as an id and serves as the manifest key in the next lookup, so key
        // and name have to match.
        if (remote.required) ids.push_back(remote.name);
    }
    return true;
}

// Compares the hashes of two manifests; the stored files aren't looked at. If a is equal in both,
// b differs and c has no local entry, the ids a, b, c give b and c. An id that the remote manifest
// lacks is logged and left out, and the result is still true.
bool UpdateController::TryGetOutdatedOrMissingAssets(ConfiguredItem item, const AssetIds& ids,
                                                     std::vector<AssetData>& assets, Error& error) const {
    assets.clear();
    if (!initialized) return Refuse(error, kNotInitializedError);
    const std::optional<ContentServiceInfo> service = FindContentServiceInfo(item);
    if (!service) return true;
    if (!remoteManifests.contains(*service)) return Refuse(error, "No remote manifest found.");
    if (!localManifests.contains(*service)) return Refuse(error, "No local manifest found.");

    for (const std::string& id : ids) {
        const AssetData* remote = FindEntry(remoteManifests, service, id);
        const AssetData* local = FindEntry(localManifests, service, id);
        if (!remote) {
            logger.Error("Could not find asset in remote manifest [{0}]", id);
        } else if (local && local->hash == remote->hash) {
            logger.Debug("Skipping asset [{0}] already up to date", id);
        } else {
            assets.push_back(*remote);
        }
    }
    return true;
}

bool UpdateController::TryGetOutdatedOrMissingRequiredAssets(ConfiguredItem item, std::vector<AssetData>& assets,
                                                             Error& error) const {
    AssetIds ids;
    // If the first call refuses, `assets` keeps its former content, so read it after a true result
    // only.
    return TryGetRequiredAssetIds(item, ids, error) && TryGetOutdatedOrMissingAssets(item, ids, assets, error);
}

TaskEnumerator UpdateController::UpdateAssetList(ConfiguredItem item, AssetIds ids) {
    logger.Trace("UpdateAssetList - IN");
    TaskEnumeratorStatus result = TaskEnumeratorStatus::Success;
    std::vector<AssetData> assets;
    if (Error error; !TryGetOutdatedOrMissingAssets(item, ids, assets, error)) {
        result = Failure(error);
    } else if (assets.empty()) {
        logger.Debug("No assets to download");
    } else {
        // Holds a value here: with no service for the item, `assets` would be empty.
        const ContentServiceInfo service = *FindContentServiceInfo(item);
        const UpdateAssetTask::Queue queue = StartDownloads(service, assets);
        TaskEnumerator update = DownloadAndCommit(service, assets, queue);
        for (bool isRunning = true; isRunning;) {
            isRunning = update.Advance();
            result = update.Status();
            // Set on each status, the last one included, so that a caller can reach the queue
            // during the update and after it.
            result.SetProperty(kAggregateAssetDownloadTaskPropertyKey, queue);
            if (isRunning) co_yield result;
        }
    }
    logger.Trace("{}", result.IsError() ? "UpdateAssetList - ERROR" : "UpdateAssetList - OUT");
    co_return result;
}

TaskEnumerator UpdateController::UpdateRequiredAssets(ConfiguredItem item) {
    AssetIds ids;
    if (Error error; !TryGetRequiredAssetIds(item, ids, error)) co_return Failure(error);
    if (ids.empty()) co_return TaskEnumeratorStatus::Success;
    // Each status is passed on whole, which keeps the queue property that UpdateAssetList
    // attached.
    TaskEnumerator update = UpdateAssetList(item, ids);
    while (update.Advance()) co_yield update.Status();
    co_return update.Status();
}

UpdateAssetTask::Queue UpdateController::StartDownloads(ContentServiceInfo service,
                                                        const std::vector<AssetData>& assets) {
    logger.Debug("count=[{0}] files to download.", assets.size());
    AggregateAssetDownloadTaskFactory queue{BuildInfo::AppContentManagerDownloadConcurrentCount(),
                                            BuildInfo::AppContentManagerDownloadRetryCount()};
    for (const AssetData& asset : assets) {
        queue.AddAssetDownloadTaskFactory({&storageController, storageRepository, service, asset.name, asset.size,
                                           BuildInfo::AppContentManagerDownloadUseDownloadedFileSize(), asset.hash});
    }
    return queue.Create();
}

TaskEnumerator UpdateController::DownloadAndCommit(ContentServiceInfo service, std::vector<AssetData> assets,
                                                   UpdateAssetTask::Queue queue) {
    while (queue->Advance()) co_yield Running(queue->Progress() * downloadShare);
    if (queue->HasError()) logger.Error("{}", queue->Error().ToString());
    if (queue->HasBeenCanceled()) logger.Debug("AggregateAssetDownloadTask has been canceled");
    // A failed or canceled queue ends the update before the first commit, so the local manifest
    // stays as it was.
    if (!queue->HasSucceeded()) co_return queue->Status();

    logger.Debug("All assets done downloading");
    TaskEnumeratorStatus result = TaskEnumeratorStatus::Success;
    // UpdateAssetList passes no empty list, so this doesn't divide by zero. With three assets the
    // share is 0.15, and the second one at half stands at 0.45 + 0.15 + 0.075 = 0.675.
    const float share = commitShare / static_cast<float>(assets.size());
    float progress = downloadShare;
    for (const AssetData& asset : assets) {
        TaskEnumerator commit = CommitDownload(service, asset);
        while (commit.Advance()) co_yield Running(progress + commit.Progress() * share);
        progress += share;
        result = commit.Status();
        if (!result.IsSuccess()) break;
    }

    // Saved after a failure too, for the assets that did arrive.
    TaskEnumerator save = SaveLocalManifest(service);
    while (save.Advance()) co_yield Running(Lerp(downloadShare + commitShare, 1.0f, save.Progress()));
    // An earlier commit error takes precedence over the outcome of the save.
    if (result.IsSuccess()) result = save.Status();
    co_return result;
}

TaskEnumerator UpdateController::CommitDownload(ContentServiceInfo service, AssetData asset) {
    logger.Debug("Committing assetId=[{0}]", asset.name);
    TaskEnumerator commit = storageController.CommitAsset(storageRepository, service.configuredItem, asset.name);
    while (commit.Advance()) co_yield Running(commit.Progress() / 2);
    if (commit.HasError()) co_return commit.Status();

    logger.Debug("Digesting assetId=[{0}]", asset.name);
    TaskEnumerator digest = storageController.DigestAsset(storageRepository, service.configuredItem, asset.name);
    while (digest.Advance()) co_yield Running(0.5f + digest.Progress() / 2);
    if (digest.HasError()) co_return digest.Status();

    logger.Debug("Updating local manifest for assetId=[{0}]", asset.name);
    // Comes last, so that the new hash is entered once the file is in place and digested. After a
    // failure the old entry stays, and the next update picks the asset again. DownloadAndCommit
    // saves the manifest.
    localManifests[service].content[asset.name] = asset;
    co_return TaskEnumeratorStatus::Success;
}

}  // namespace Quarvel::ContentManager::Remote

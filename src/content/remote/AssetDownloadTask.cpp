/*
 * Fetches one asset over the web, checks its digest and saves it as a temporary file. The fetch is
 * skipped if a matching temporary file is already there and its use is allowed. The task yields
 * while the request and the save are running, and the received byte count is kept up to date for
 * whoever adds up the progress.
 */
#include "content/remote/AssetDownloadTask.h"

#include "config/ManifestData.h"
#include "content/storage/StorageController.h"
#include "engine/platform/Device.h"

namespace Quarvel::ContentManager::Remote {

std::shared_ptr<AssetDownloadTask> AssetDownloadTaskFactory::Create() const {
    auto task = std::make_shared<AssetDownloadTask>(*this);
    task->Prime();
    return task;
}

AssetDownloadTask::AssetDownloadTask(AssetDownloadTaskFactory order) : order(std::move(order)) { SetTask(Download()); }

TaskEnumerator AssetDownloadTask::Download() {
    const bool isAlreadyDownloaded = IsAlreadyDownloaded();
    if (Canceled()) co_return TaskEnumeratorStatus::Canceled;
    if (isAlreadyDownloaded) {
        // Counted as if fetched, so that a queue's byte total still reaches its expected size.
        bytesDownloaded = order.expectedAssetSize;
        co_return TaskEnumeratorStatus::Success;
    }

    const std::string url = fmt::format("{0}/{1}", order.contentServiceInfo.RootUrl(), order.assetId);
    const std::unique_ptr<WebRequest> request = Device::Current().Fetch(url);
    do {
        bytesDownloaded = std::ssize(request->Body());
        co_yield Running(request->Progress());
    } while (!Canceled() && !request->IsDone());
    // The last bytes can arrive after the last yield, so the size is read again.
    bytesDownloaded = std::ssize(request->Body());
    if (Canceled()) co_return TaskEnumeratorStatus::Canceled;

    std::string problem = request->Error();
    // The digest is compared only when the request itself had no error, and before the save, so a
    // body that does not match never reaches the temporary file.
    if (problem.empty() && !IsExpected(Configuration::SecurityUtility::Md5Digest(request->Body()))) {
        problem = "its MD5 digest is not the manifest's";
    }
    if (!problem.empty()) co_return Failure(fmt::format("Failed to download [{0}]; {1}", url, problem), ErrorCode::WWW);

    const ConfiguredItem item = order.contentServiceInfo.configuredItem;
    logger.Debug("Saving downloaded asset configuredItem=[{0}] assetId=[{1}]", EnumName(item), order.assetId);
    // Cancel is not looked at from here on: a save that has begun runs to its end.
    TaskEnumerator save = order.storageController->SaveTemporaryAsset(
        order.configuredItemStorageId, item, order.assetId, Bytes(request->Body().begin(), request->Body().end()));
    while (save.Advance()) co_yield Running(request->Progress());
    co_return OutcomeOf(save);
}

bool AssetDownloadTask::IsAlreadyDownloaded() const {
    Storage::StorageController& storage = *order.storageController;
    const ConfiguredItemStorageId storageId = order.configuredItemStorageId;
    const ConfiguredItem item = order.contentServiceInfo.configuredItem;
    if (!order.configUseDownloadedFileSize || !storage.DoesTemporaryAssetExist(storageId, item, order.assetId))
        return false;

    const std::int64_t size = storage.FindTemporaryAssetSize(storageId, item, order.assetId);
    // The size is compared first, so the digest is worked out only for a file of the right length.
    // With 1000 bytes expected and 400 on disk, the whole asset is fetched again.
    const bool isUsable =
        size == order.expectedAssetSize && IsExpected(storage.DigestOfTemporaryAsset(storageId, item, order.assetId));
    logger.Debug("{0}.download file found. Check downloaded file size: {1} vs. Expected Asset size: {2}. {3} download.",
                 order.assetId, size, order.expectedAssetSize, isUsable ? "Skip" : "Do");
    return isUsable;
}

}  // namespace Quarvel::ContentManager::Remote

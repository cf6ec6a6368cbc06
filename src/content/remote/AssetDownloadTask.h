#pragma once

#include <cstdint>
#include <memory>

#include "content/ContentServiceInfo.h"
#include "content/Error.h"
#include "content/Logger.h"

namespace Quarvel::ContentManager::Storage {
class StorageController;
}

namespace Quarvel::ContentManager::Remote {

/// A task that can be told to give up.
class DownloadTaskBase : public TaskEnumerator {
public:
    void Cancel() { canceled = true; }
    bool Canceled() const { return canceled; }
    Quarvel::ContentManager::Error Error() const { return Error::Cast(Current().Error()); }

private:
    bool canceled = false;
};

class AssetDownloadTask;

/// All that is needed to download one asset, as often as it takes.
struct AssetDownloadTaskFactory {
    /// The task has made its first step.
    std::shared_ptr<AssetDownloadTask> Create() const;

    Storage::StorageController* storageController;
    ConfiguredItemStorageId configuredItemStorageId;
    ContentServiceInfo contentServiceInfo;
    std::string assetId;
    std::int64_t expectedAssetSize = 0;
    /// Takes a temporary file that is already there, if it is the right one.
    bool configUseDownloadedFileSize = false;
    /// The manifest's digest; a download with another one fails. Empty accepts any.
    std::string expectedHash;
};

/// Fetches one asset into its temporary file.
class AssetDownloadTask : public DownloadTaskBase {
public:
    static void SetLogLevel(LogLevel level) { logger.level = level; }

    explicit AssetDownloadTask(AssetDownloadTaskFactory order);

    const std::string& AssetId() const { return order.assetId; }
    std::int64_t ExpectedAssetSize() const { return order.expectedAssetSize; }
    std::int64_t BytesDownloaded() const { return bytesDownloaded; }

private:
    static inline Logger logger{"ContentManager.AssetDownloadTask"};

    TaskEnumerator Download();
    bool IsAlreadyDownloaded() const;
    bool IsExpected(const std::string& digest) const {
        return order.expectedHash.empty() || digest == order.expectedHash;
    }

    AssetDownloadTaskFactory order;
    std::int64_t bytesDownloaded = 0;
};

}  // namespace Quarvel::ContentManager::Remote

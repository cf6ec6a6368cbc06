#pragma once

#include <vector>

#include "content/remote/AssetDownloadTask.h"

namespace Quarvel::ContentManager::Remote {

class AggregateAssetDownloadTask;

/// All that is needed to make a download queue.
struct AggregateAssetDownloadTaskFactory {
    void AddAssetDownloadTaskFactory(AssetDownloadTaskFactory factory) {
        assetDownloadTaskFactories.push_back(std::move(factory));
    }
    /// The queue has made its first step.
    std::shared_ptr<AggregateAssetDownloadTask> Create() const;

    /// No limit when it is not positive.
    int concurrentCount = 0;
    int retryCount = 0;
    std::vector<AssetDownloadTaskFactory> assetDownloadTaskFactories;
};

/// The download queue: a few downloads at a time, each with its retries, all given up at the first that fails for good.
class AggregateAssetDownloadTask : public DownloadTaskBase {
public:
    using Downloads = std::vector<std::shared_ptr<AssetDownloadTask>>;

    static void SetLogLevel(LogLevel level) { logger.level = level; }

    explicit AggregateAssetDownloadTask(AggregateAssetDownloadTaskFactory order);

    Downloads ActiveTasks() const;
    /// Every attempt that is over, however it ended.
    const Downloads& CompletedTasks() const { return completedTaskList; }
    std::int64_t TotalItemsToDownload() const { return std::ssize(order.assetDownloadTaskFactories); }
    std::int64_t TotalItemsDownloaded() const { return totalItemsDownloaded; }
    std::int64_t TotalBytesToDownload() const;
    std::int64_t TotalBytesDownloaded() const;

private:
    static inline Logger logger{"ContentManager.AggregateAssetDownloadTask"};

    struct ActiveDownload {
        std::shared_ptr<AssetDownloadTask> task;
        const AssetDownloadTaskFactory* factory;
        int retries = 0;
    };

    TaskEnumerator Download();
    void OnDispose() override;
    void StartMoreDownloads();
    void CollectSuccesses();
    /// The error of a download that has no retry left, if there is one.
    TaskError RetryFailures();
    void StopActiveDownloads();

    AggregateAssetDownloadTaskFactory order;
    std::vector<ActiveDownload> activeTaskList;
    Downloads completedTaskList;
    std::int64_t nextRequestIndex = 0;
    std::int64_t totalItemsDownloaded = 0;
    std::int64_t completedTasksBytesDownloaded = 0;
};

}  // namespace Quarvel::ContentManager::Remote

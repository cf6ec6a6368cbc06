/*
 * Runs a list of downloads as one task, within a limit on how many are active. Each step advances
 * the active downloads, takes out the successes, retries or gives up the failures, and then fills
 * the free places. The bytes of succeeded and active downloads together give the progress. A
 * cancelled download, or a failure with no retry left, stops the rest and ends the task.
 */
#include "content/remote/AggregateAssetDownloadTask.h"

#include <limits>

#include "engine/base/Math.h"

namespace Quarvel::ContentManager::Remote {

std::shared_ptr<AggregateAssetDownloadTask> AggregateAssetDownloadTaskFactory::Create() const {
    auto queue = std::make_shared<AggregateAssetDownloadTask>(*this);
    queue->Prime();
    return queue;
}

AggregateAssetDownloadTask::AggregateAssetDownloadTask(AggregateAssetDownloadTaskFactory order)
    : order(std::move(order)) {
    SetTask(Download());
}

AggregateAssetDownloadTask::Downloads AggregateAssetDownloadTask::ActiveTasks() const {
    Downloads tasks;
    for (const ActiveDownload& download : activeTaskList) tasks.push_back(download.task);
    return tasks;
}

std::int64_t AggregateAssetDownloadTask::TotalBytesToDownload() const {
    std::int64_t total = 0;
    for (const AssetDownloadTaskFactory& factory : order.assetDownloadTaskFactories) {
        // Negative sizes count as zero, and the upper bound keeps the sum from overflowing: with
        // 10 left below the maximum, a size of 50 adds 10.
        total += Clamp(factory.expectedAssetSize, 0, std::numeric_limits<std::int64_t>::max() - total);
    }
    return total;
}

std::int64_t AggregateAssetDownloadTask::TotalBytesDownloaded() const {
    // Bytes of a failed attempt are not kept, so the total can fall when a retry takes its place.
    std::int64_t total = completedTasksBytesDownloaded;
    for (const ActiveDownload& download : activeTaskList) total += download.task->BytesDownloaded();
    return total;
}

TaskEnumerator AggregateAssetDownloadTask::Download() {
    // A download can be over as soon as it is made, so this runs until none is left rather than until none is running.
    StartMoreDownloads();
    while (!activeTaskList.empty()) {
        for (const ActiveDownload& download : activeTaskList) {
            if (download.task->IsActive()) download.task->Advance();
            if (download.task->HasBeenCanceled()) Cancel();
        }
        CollectSuccesses();
        const TaskError error = RetryFailures();
        // Read once, so that the choice to start more and the choice to stop agree even if Cancel
        // is called during the yield.
        const bool wasCanceled = Canceled();
        // The divisor is at least 1 for when no sizes are known, and the clamp below covers
        // downloads that are larger than expected.
        const double share = static_cast<double>(TotalBytesDownloaded()) / std::max<double>(TotalBytesToDownload(), 1);
        if (!error && !wasCanceled) StartMoreDownloads();
        co_yield Running(Clamp01(static_cast<float>(share)));

        if (error || wasCanceled) {
            StopActiveDownloads();
            if (wasCanceled) co_return TaskEnumeratorStatus::Canceled;
            co_return Failure(error);
        }
    }
    co_return TaskEnumeratorStatus::Success;
}

void AggregateAssetDownloadTask::OnDispose() {
    for (const ActiveDownload& download : activeTaskList) download.task->Dispose();
}

void AggregateAssetDownloadTask::StartMoreDownloads() {
    while (nextRequestIndex < TotalItemsToDownload() &&
           (order.concurrentCount <= 0 || std::ssize(activeTaskList) < order.concurrentCount)) {
        const AssetDownloadTaskFactory& factory = order.assetDownloadTaskFactories[nextRequestIndex++];
        logger.Debug("Starting download for assetId=[{0}]", factory.assetId);
        // The entry points at its factory for later retries; this holds because the order's list
        // is not changed once the queue exists.
        activeTaskList.push_back({factory.Create(), &factory});
    }
}

void AggregateAssetDownloadTask::CollectSuccesses() {
    // Goes backwards so that an erase does not shift entries still to be visited.
    for (auto i = std::ssize(activeTaskList) - 1; i >= 0; --i) {
        const std::shared_ptr<AssetDownloadTask> task = activeTaskList[i].task;
        if (!task->HasSucceeded()) continue;
        logger.Debug("Completed download for assetId=[{0}]", task->AssetId());
        ++totalItemsDownloaded;
        completedTasksBytesDownloaded += task->BytesDownloaded();
        completedTaskList.push_back(task);
        activeTaskList.erase(activeTaskList.begin() + i);
    }
}

TaskError AggregateAssetDownloadTask::RetryFailures() {
    TaskError error;
    for (auto i = std::ssize(activeTaskList) - 1; i >= 0; --i) {
        ActiveDownload& download = activeTaskList[i];
        if (!download.task->HasError()) continue;
        completedTaskList.push_back(download.task);
        // The count is compared before it grows: with retryCount 2, the values 0 and 1 allow a
        // retry and 2 does not, so there are three attempts. A retry keeps its place in the list
        // and its count.
        if (!Canceled() && download.retries++ < order.retryCount) {
            logger.Debug("Retrying download for assetId=[{0}]", download.task->AssetId());
            download.task = download.factory->Create();
            continue;
        }
        logger.Error("{}", download.task->Error().ToString());
        if (!error) error = download.task->Error();
        activeTaskList.erase(activeTaskList.begin() + i);
    }
    return error;
}

void AggregateAssetDownloadTask::StopActiveDownloads() {
    logger.Debug("One of the requests has failed or been canceled. Stopping all active downloads.");
    for (const ActiveDownload& download : std::exchange(activeTaskList, {})) {
        logger.Debug("Stopping download for assetId=[{0}]", download.task->AssetId());
        // Cancel only sets a flag, so the download must be advanced to see it. One that is already
        // saving finishes its save first, and all of this happens within one step of the queue.
        download.task->Cancel();
        while (download.task->IsActive() && download.task->Advance()) {
        }
        completedTaskList.push_back(download.task);
    }
}

}  // namespace Quarvel::ContentManager::Remote

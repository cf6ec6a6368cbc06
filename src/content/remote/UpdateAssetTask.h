#pragma once

#include "content/remote/AggregateAssetDownloadTask.h"

namespace Quarvel::ContentManager {

/// The property of an update's status that holds its download queue.
inline constexpr char kAggregateAssetDownloadTaskPropertyKey[] = "AggregateAssetDownloadTask";

/// An update of assets, whose downloads can be watched and cancelled.
class UpdateAssetTask : public TaskEnumerator {
public:
    using Queue = std::shared_ptr<Remote::AggregateAssetDownloadTask>;

    explicit UpdateAssetTask(TaskEnumerator update) { SetTask(std::move(update)); }

    /// Null until the update has something to download.
    Queue AggregateAssetDownloadTask() const {
        const Queue* queue = Current().GetProperty<Queue>(kAggregateAssetDownloadTaskPropertyKey);
        return queue ? *queue : nullptr;
    }
    Quarvel::ContentManager::Error Error() const { return Error::Cast(Current().Error()); }
    void Cancel() {
        if (const Queue queue = AggregateAssetDownloadTask()) queue->Cancel();
    }
};

}  // namespace Quarvel::ContentManager

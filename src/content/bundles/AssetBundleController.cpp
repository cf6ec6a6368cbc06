/*
 * Keeps one shared record for each bundle id and moves it through loading, success, failure and
 * unloading. The first request for an id runs LoadFile, and requests that come meanwhile follow
 * the same record in AwaitLoad. Each successful load takes a share through Share, and
 * UnloadAssetBundle gives one back, closing the bundle with the last. An unload during a load only
 * marks the record, and FinishLoad then carries it out. Records are held by pointer, so a task can
 * still read the outcome after its record has left the map.
 */
#include "content/bundles/AssetBundleController.h"

#include "content/ContentManager.h"
#include "engine/assets/AssetBundle.h"

namespace Quarvel::ContentManager::AssetBundles {
namespace {

TaskEnumeratorStatus WasUnloaded(const std::string& id) {
    return Failure(fmt::format("bundleId=[{0}] was unloaded", id));
}

}  // namespace

AssetBundleController::Record AssetBundleController::FindAssetBundleInfo(const std::string& id) const {
    if (assetBundleInfoByAssetName.contains(id)) return assetBundleInfoByAssetName.at(id);
    logger.Error("AssetBundleInfo not found [{0}], try loading it first!", id);
    return nullptr;
}

std::vector<AssetBundleController::Record> AssetBundleController::FindAssetBundleInfoList() const {
    std::vector<Record> records;
    for (const auto& [id, record] : assetBundleInfoByAssetName) records.push_back(record);
    return records;
}

bool AssetBundleController::IsAssetBundleLoaded(const std::string& id) const {
    return assetBundleInfoByAssetName.contains(id) &&
           assetBundleInfoByAssetName.at(id)->bundleLoadState == BundleLoadState::Success;
}

TaskOf<BundleRef> AssetBundleController::LoadAssetBundle(std::string id) {
    logger.Trace("LoadAssetBundle - IN");
    const ScopeExit traceOut([] { logger.Trace("LoadAssetBundle - OUT"); });
    Record& slot = assetBundleInfoByAssetName[id];
    if (!slot) slot = std::make_shared<AssetBundleInfo>(AssetBundleInfo{.id = id});
    // This copy keeps the record alive while the task is suspended; the slot itself may be erased
    // by then.
    const Record record = slot;

    if (record->bundleLoadState == BundleLoadState::Success) {
        logger.Debug("bundleId=[{0}] already loaded", id);
        co_return Share(*record);
    }
    if (record->bundleLoadState == BundleLoadState::Unloading) {
        const std::string message =
            fmt::format("bundleId=[{0}] is un an unknown bundleLoadState=[{1}]", id, EnumName(record->bundleLoadState));
        logger.Debug("{}", message);
        co_return Failure(message);
    }
    // A record whose last load failed goes to LoadFile again, so a failure does not block later
    // requests.
    TaskEnumerator load = record->bundleLoadState == BundleLoadState::InProgress ? AwaitLoad(record) : LoadFile(record);
    while (load.Advance()) co_yield load.Status();
    co_return load.Status();
}

TaskEnumerator AssetBundleController::LoadFile(Record record) {
    record->bundleLoadState = BundleLoadState::InProgress;
    record->progress = 0;
    record->assetBundle = nullptr;
    logger.Debug("Loading bundleId=[{0}]", record->id);

    // A load that is dropped half-way counts as failed, so that nobody waits for it and the next request tries again.
    bool hasEnded = false;
    const ScopeExit settle([&, owner = Ref(contentManager)] {
        if (!hasEnded && owner) FinishLoad(record, Failure("the load was abandoned", ErrorCode::Other));
    });
    TaskOf<BundleRef> load = contentManager.LoadAsset<BundleRef>(configuredItem, record->id);
    while (load.Advance()) {
        record->progress = load.Progress();
        co_yield Running(record->progress);
    }
    // Set before finishing, or the scope exit would finish a second time and turn a success into a
    // failure.
    hasEnded = true;
    co_return FinishLoad(record, load.Status());
}

TaskEnumerator AssetBundleController::AwaitLoad(Record record) {
    logger.Debug("bundleId=[{0}] load in progress waiting on results", record->id);
    while (record->bundleLoadState == BundleLoadState::InProgress) co_yield Running(record->progress);

    // The loader may have let go of the bundle again before this waiter's turn.
    if (record->bundleLoadState == BundleLoadState::Success && record->assetBundle) {
        logger.Debug("bundleId=[{0}] resulted successfully!", record->id);
        co_return Share(*record);
    }
    // The wait ends as soon as the record is marked for unloading, even if the file is still being
    // read. A success whose bundle has gone lands here as well.
    if (record->bundleLoadState != BundleLoadState::Failure) {
        logger.Warn("bundleId=[{0}] was unloaded; {1}", record->id, record->error);
        co_return WasUnloaded(record->id);
    }
    logger.Error("bundleId=[{0}] resulted with error; {1}", record->id, record->error);
    co_return Failure(record->error, ErrorCode::Other);
}

TaskEnumeratorStatus AssetBundleController::FinishLoad(const Record& record, const TaskEnumeratorStatus& load) {
    // Remembered now because a failed load overwrites the state. A record marked for unloading
    // leaves the map whichever way the load ended, while an ordinary failure stays listed with its
    // error until it is unloaded or loaded again.
    const bool isUnloading = record->bundleLoadState == BundleLoadState::Unloading;
    if (isUnloading) Forget(record);
    record->progress = 1;
    if (!load.IsSuccess()) {
        record->bundleLoadState = BundleLoadState::Failure;
        record->error = load.Error().ToString();
        logger.Error("bundleId=[{0}] failed to load asset from storage; {1}", record->id, record->error);
        return Failure(load.Error());
    }
    const BundleRef bundle = StatusOf<BundleRef>::DataOf(load);
    if (isUnloading) {
        // No share was handed out for this load, so the bundle is closed directly, with the flag
        // that the unload request left in the record.
        bundle->Unload(record->unloadAllLoadedObjects);
        logger.Error("bundleId=[{0}] unload request was sent while we were loading", record->id);
        return WasUnloaded(record->id);
    }
    logger.Debug("bundleId=[{0}] loaded successfully!", record->id);
    record->bundleLoadState = BundleLoadState::Success;
    record->error.clear();
    // Share hands out the record's bundle, so it has to be in place first.
    record->assetBundle = bundle;
    return Share(*record);
}

TaskEnumerator AssetBundleController::LoadAssetBundleList(BundleIds ids) {
    logger.Trace("LoadAssetBundleList - IN");
    const ScopeExit traceOut([] { logger.Trace("LoadAssetBundleList - OUT"); });
    std::vector<TaskEnumerator> loads;
    for (const std::string& id : ids) loads.emplace_back(LoadAssetBundle(id)).Prime();

    for (bool isDone = false; !isDone;) {
        isDone = true;
        float progress = 0;
        for (TaskEnumerator& load : loads) {
            // A finished load is not advanced again. One load still running is enough for another
            // round.
            if (!load.IsDone() && load.Advance()) isDone = false;
            progress += load.Progress() / static_cast<float>(loads.size());
        }
        // The progress is the mean: four loads at 1, 1, 0.5 and 0 give 0.625. An empty list yields
        // once with 0 and then succeeds.
        co_yield Running(progress);
    }
    // A failure does not stop the other loads. The error returned is the first in the order of the
    // ids, not the first to happen.
    for (const TaskEnumerator& load : loads) {
        if (load.HasError()) co_return Failure(load.Error());
    }
    co_return TaskEnumeratorStatus::Success;
}

void AssetBundleController::UnloadAssetBundle(const std::string& id, bool unloadAllLoadedObjects) {
    logger.Trace("UnloadAssetBundleInternal - IN");
    const ScopeExit traceOut([] { logger.Trace("UnloadAssetBundleInternal - OUT"); });
    if (!assetBundleInfoByAssetName.contains(id)) return;

    const Record record = assetBundleInfoByAssetName.at(id);
    switch (record->bundleLoadState) {
        case BundleLoadState::InProgress:
            logger.Warn("Unloading bundleId=[{0}] failed, load in progress waiting and preparing to unload", id);
            // Shares are handed out only after success, so there is no count to lower yet. Waiting
            // tasks see the new state and end with an error.
            record->bundleLoadState = BundleLoadState::Unloading;
            record->unloadAllLoadedObjects = unloadAllLoadedObjects;
            return;
        case BundleLoadState::Success:
            logger.Debug("Unloading bundleId=[{0}]", id);
            // With a count of 2, the first unload leaves 1 and returns; the second reaches 0 and
            // closes the bundle.
            if (--record->refCount > 0) return;
            // The state stays at success, so the emptied pointer is what tells a task in AwaitLoad
            // that the bundle has gone.
            std::exchange(record->assetBundle, nullptr)->Unload(unloadAllLoadedObjects);
            break;
        case BundleLoadState::Failure: logger.Debug("Unloading bundleId=[{0}]", id); break;
        // A second unload during the same load arrives here. The record leaves the map at once, so
        // a new request gets a record of its own, while the old load still ends through FinishLoad
        // and closes its bundle there.
        default:
            logger.Warn(
                "Unloading bundleId=[{0}] failed. AssetBundleInfo is in an unknown state, cleaning up references.", id);
    }
    Forget(record);
}

void AssetBundleController::UnloadAssetBundleList(const BundleIds& ids, bool unloadAllLoadedObjects) {
    logger.Trace("UnloadAssetBundleList - IN");
    for (const std::string& id : ids) UnloadAssetBundle(id, unloadAllLoadedObjects);
    logger.Trace("UnloadAssetBundleList - OUT");
}

void AssetBundleController::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
    // The loop runs over a copy of the list, because unloading erases entries from the map.
    for (const Record& record : FindAssetBundleInfoList()) UnloadAssetBundle(record->id, unloadAllLoadedObjects);
}

TaskOf<AssetRef<AssetBundleManifest>> AssetBundleController::LoadAssetBundleManifest() {
    logger.Trace("LoadAssetBundleManifest - IN");
    const ScopeExit traceOut([] { logger.Trace("LoadAssetBundleManifest - OUT"); });
    const std::string id = EnumName(configuredItem);
    TaskOf<BundleRef> load = LoadAssetBundle(id);
    while (load.Advance()) co_yield Running(load.Progress() / 2);
    if (!load.HasSucceeded()) co_return Failure(load.Error());

    const auto request = load.Data()->LoadAsync<AssetBundleManifest>("AssetBundleManifest");
    while (!request.IsDone()) co_yield Running(request.Progress() / 2);
    assetBundleManifest = request.Result();
    // The manifest outlives its bundle's share, so its objects are not to be unloaded with it. The
    // share goes back before the null check, so that a missing manifest does not keep it.
    UnloadAssetBundle(id, false);
    if (!assetBundleManifest)
        co_return TaskEnumeratorStatus::CreateError("Could not load AssetBundleManifest from bundle");
    co_return TaskEnumeratorStatus::CreateSuccess(assetBundleManifest);
}

TaskEnumeratorStatus AssetBundleController::Share(AssetBundleInfo& record) {
    // The only place where the count grows; every call must be matched by one unload.
    ++record.refCount;
    return TaskEnumeratorStatus::CreateSuccess(record.assetBundle);
}

// By identity: a newer record may have taken this one's place.
void AssetBundleController::Forget(const Record& record) {
    // Finding nothing is allowed, as the record may have been removed already. Callers pass a
    // pointer of their own, since one inside the map would be destroyed by the erase.
    std::erase_if(assetBundleInfoByAssetName, [&](const auto& entry) { return entry.second == record; });
}

}  // namespace Quarvel::ContentManager::AssetBundles

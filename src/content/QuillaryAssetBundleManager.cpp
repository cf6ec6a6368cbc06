/*
 * Loads asset bundles into named contexts and lists their assets by a short id, so that an asset
 * can be found without knowing its bundle. Downloads take two routes: `UpdateAssetBundles` is a
 * task that the caller advances and that reports progress, while `PreLoadAssetBundle` fills a
 * queue that one background routine empties in order. Both raise the download events through the
 * same pair of helpers. `ClearAssets` undoes a load, one context at a time.
 */
#include "content/QuillaryAssetBundleManager.h"

#include "content/ContentManager.h"

using Quarvel::ContentManager::Running;

REGISTER_TYPE(QuillaryAssetBundleManager, Component);

// Takes its arguments by value, since the coroutine may be resumed after the caller's own are
// gone. With no ids it raises neither event.
TaskEnumerator QuillaryAssetBundleManager::LoadAssetBundles(BundleIds ids, std::string context,
                                                            bool loadAllDependencies) {
    if (ids.empty()) co_return TaskEnumeratorStatus::Success;
    OnAssetLoadStarted.Raise(context);
    auto load =
        ContentManager::Instance()->GetOrCreateAssetBundleContext(context)->LoadBundles(ids, {}, loadAllDependencies);
    while (load.Advance()) co_yield Running(load.Progress());

    for (const std::shared_ptr<AssetBundle>& bundle : load.Data()) {
        if (!bundle || !bundle->Contents()) continue;
        for (const auto& [key, name] : NamesOf(bundle).idsAndNames) {
            // The first bundle to list an id keeps it. Loading the same id again, even in another
            // context, changes nothing until the first context is cleared.
            if (const auto [entry, isNew] = assetsList.try_emplace(key); isNew)
                entry->second = AssetInfo{bundle, context, name, {}};
        }
    }
    OnAssetLoadCompleted.Raise(context);
    co_return TaskEnumeratorStatus::Success;
}

// Works out a bundle's ids once per `Pack` and reuses them while that pack lives. The bundle must
// have contents.
const QuillaryAssetBundleManager::ListedNames& QuillaryAssetBundleManager::NamesOf(
    const std::shared_ptr<AssetBundle>& bundle) {
    const std::shared_ptr<const Pack>& pack = bundle->Contents();
    // A new entry holds an empty weak pointer, which locks to null and so fails the test below.
    ListedNames& listed = namesByPack[pack.get()];
    // The address may be that of a file since closed.
    if (listed.pack.lock() == pack) return listed;
    listed = {pack, {}};
    for (const std::string& name : bundle->AssetNames()) {
        listed.idsAndNames.emplace_back(
            BuildingNameToPrefabId(Strings::ToLower(std::filesystem::path(name).stem().string())), name);
    }
    // Sweeps out closed packs whenever a new one is listed. The bundle still holds its own pack,
    // so the entry looked up next survives.
    std::erase_if(namesByPack, [](const auto& entry) { return entry.second.pack.expired(); });
    return namesByPack.at(pack.get());
}

// Progress counts in tasks: the manifest covers 0 to 1, the required assets 1 to 2 and the bundles
// 2 to 3. With `tasksToReportProgress` at 3, being halfway through the second of four bundles
// gives 2 + 1.5 / 4 = 2.375, reported as about 0.79.
TaskEnumerator QuillaryAssetBundleManager::UpdateAssetBundles(BundleIds ids, int tasksToReportProgress,
                                                              bool allDependencies) {
    TaskEnumeratorStatus status = Running();
    // Changes the shared `status`, so the closing yield of progress 1 still carries the last text
    // key.
    const auto report = [&](const char* textKey, float tasksDone) {
        status.SetProperty(loadingTextKeyProperty, textKey);
        return status.SetProgress(tasksDone / static_cast<float>(std::max(tasksToReportProgress, 1)));
    };
    const Ref<ContentManager> content = ContentManager::Instance();

    const std::vector<Quarvel::ContentManager::ContentServiceInfo> services = {
        {ServiceId::AmazonS3Pull, ConfiguredItem::bundle}};
    TaskEnumerator manifest = content->UpdateAndLoadRemoteManifest(services);
    // Yields after the last `Advance` too, so the manifest text is shown at least once even when
    // the update ends at once.
    for (bool isRunning = true; isRunning;) {
        isRunning = manifest.Advance();
        co_yield report("MENU_DOWNLOAD_MANIFEST", manifest.Progress());
    }

    UpdateAssetTask required = content->UpdateRequiredAssets(ConfiguredItem::bundle);
    while (required.Advance()) co_yield report("MENU_DOWNLOAD_INIT", 1 + required.Progress());

    const BundleIds all = WithDependencies(ids, allDependencies);
    for (std::size_t i = 0; i < all.size(); ++i) {
        UpdateAssetTask update = content->UpdateAsset(ConfiguredItem::bundle, all[i]);
        // The download queue may not exist on the first steps, so the check repeats until it does
        // and then stops, which keeps the start events from being raised twice.
        bool hasLoggedStart = false;
        while (update.Advance()) {
            hasLoggedStart = hasLoggedStart || CheckLogAssetDownloadStarted(update);
            co_yield report("MENU_DOWNLOADING",
                            2 + (update.Progress() + static_cast<float>(i)) / static_cast<float>(all.size()));
        }
        if (hasLoggedStart) CheckLogAssetDownloadCompleted(update);
    }
    co_yield status.SetProgress(1);
    co_return TaskEnumeratorStatus::Success;
}

// Asks whether the bundles are loaded, not merely downloaded. An empty list answers true.
bool QuillaryAssetBundleManager::AreAssetBundlesAvailable(const BundleIds& ids, bool allDependencies) const {
    return std::ranges::all_of(WithDependencies(ids, allDependencies), [](const std::string& id) {
        return ContentManager::Instance()->IsAssetBundleLoaded(id);
    });
}

QuillaryAssetBundleManager::BundleIds QuillaryAssetBundleManager::GetAssetBundleDependencies(
    const std::string& id) const {
    return ContentManager::Instance()->FindDependentAssetBundleIdList(id);
}

// Removes the context's entries before the context itself, so none is left naming a bundle that
// was given back. Entries of other contexts stay listed, but their `asset` is reset as well.
void QuillaryAssetBundleManager::ClearAssets(const std::string& context) {
    std::erase_if(assetsList, [&](const auto& entry) { return entry.second.contextName == context; });
    for (auto& [key, info] : assetsList) info.asset.reset();
    ContentManager::Instance()->RemoveAssetBundleContext(context);
}

Ref<SceneObject> QuillaryAssetBundleManager::InstantiateAsset(std::string_view id, const Placement& placement) {
    const Ref<SceneObject> original = GetAsset<SceneObject>(id);
    return original ? Instantiate(original, placement) : nullptr;
}

Routine QuillaryAssetBundleManager::LoadSceneAsync(std::string sceneName) {
    const SceneOperation load = Scenes::Load(sceneName, SceneMode::Additive);
    while (!load.IsDone()) co_await NextFrame{};
}

bool QuillaryAssetBundleManager::IsAssetUpToDate(ConfiguredItem item, const std::string& assetId) const {
    return ContentManager::Instance()->IsAssetUpToDate(item, assetId) ||
           ContentManager::Instance()->IsAssetBakedIn(item, assetId);
}

void QuillaryAssetBundleManager::PreLoadAssetBundle(const BundleIds& ids) {
    for (const std::string& id : ids) {
        updateAssetTaskQueue.push_back(
            std::make_shared<UpdateAssetTask>(ContentManager::Instance()->UpdateAsset(ConfiguredItem::bundle, id)));
    }
    // A running routine will reach the new tasks by itself, as it goes on until the queue is
    // empty; a second one would work on the same front task.
    if (!backgroundDownloader.IsRunning()) backgroundDownloader = StartRoutine(DownloadInBackground());
}

void QuillaryAssetBundleManager::CancelPreLoadAssetBundle() {
    // The queue is emptied before any task is cancelled, so code that runs during `Cancel` already
    // finds it empty.
    for (const auto& update : std::exchange(updateAssetTaskQueue, {})) update->Cancel();
    backgroundDownloader.Stop();
}

// Expects a lower-case name: "barn_prefab_01_hr" becomes "barn_01_hr", then "barn_01".
std::string QuillaryAssetBundleManager::BuildingNameToPrefabId(std::string_view name) {
    return Strings::ReplaceAll(Strings::ReplaceAll(name, "_prefab_", "_"), "_hr", "");
}

// Answers whether there is nothing more to report.
bool QuillaryAssetBundleManager::CheckLogAssetDownloadStarted(const UpdateAssetTask& task) {
    const UpdateAssetTask::Queue queue = task.AggregateAssetDownloadTask();
    if (queue && queue->TotalBytesToDownload() > 0) {
        for (const auto& download : queue->ActiveTasks()) OnAssetDownloadStarted.Raise(download->AssetId());
    }
    return queue != nullptr;
}

// Raises nothing for a failed task, nor for files that needed no bytes.
void QuillaryAssetBundleManager::CheckLogAssetDownloadCompleted(const UpdateAssetTask& task) {
    const UpdateAssetTask::Queue queue = task.AggregateAssetDownloadTask();
    if (!queue || !task.HasSucceeded()) return;
    for (const auto& download : queue->CompletedTasks()) {
        if (download->BytesDownloaded() > 0) OnAssetDownloadCompleted.Raise(download->AssetId());
    }
}

// Gives the requested ids first, in order and without repeats, then their dependencies. If "town"
// and "farm" both need "shared", the result is town, farm, shared.
QuillaryAssetBundleManager::BundleIds QuillaryAssetBundleManager::WithDependencies(const BundleIds& ids,
                                                                                   bool allDependencies) const {
    BundleIds all;
    const auto add = [&](const std::string& id) {
        if (std::ranges::count(all, id) == 0) all.push_back(id);
    };
    std::ranges::for_each(ids, add);
    if (!allDependencies) return all;
    for (const std::string& id : ids) std::ranges::for_each(GetAssetBundleDependencies(id), add);
    return all;
}

// Ignores case but does not shorten the name as `BuildingNameToPrefabId` does. The pointer leads
// into `assetsList`, so don't keep it across `ClearAssets`.
QuillaryAssetBundleManager::AssetInfo* QuillaryAssetBundleManager::FindAssetInfo(std::string_view id) {
    const auto entry = assetsList.find(Strings::ToLower(id));
    return entry == assetsList.end() ? nullptr : &entry->second;
}

Routine QuillaryAssetBundleManager::DownloadInBackground() {
    while (!updateAssetTaskQueue.empty()) {
        // A copy of the pointer, not a reference into the queue, because the queue can grow or be
        // emptied while the routine waits for a frame.
        const std::shared_ptr<UpdateAssetTask> update = updateAssetTaskQueue.front();
        bool hasLoggedStart = false;
        while (update->Advance()) {
            hasLoggedStart = hasLoggedStart || CheckLogAssetDownloadStarted(*update);
            co_await NextFrame{};
        }
        if (hasLoggedStart) CheckLogAssetDownloadCompleted(*update);
        // Erases by value, so it removes this task wherever it stands and does nothing if it has
        // already gone.
        std::erase(updateAssetTaskQueue, update);
    }
}

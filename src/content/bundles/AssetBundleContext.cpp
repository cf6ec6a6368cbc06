/*
 * Loads bundles for one context and remembers which it holds, so that they can be given back
 * together. LoadOne goes through LoadMany, which collects the needed ids in a LoadRequest and runs
 * it with ExecuteLoadRequest. A request fetches only ids that are neither held nor being fetched
 * by another pending request. Requests learn of each other's results, and of their own, through
 * the three bundle events, so a request must be subscribed before its fetch is announced.
 */
#include "content/bundles/AssetBundleContext.h"

#include "content/ContentManager.h"

namespace Quarvel::ContentManager::AssetBundles {
namespace {

// Lowers each bundle's count in the content manager by way of an unload; without a manager there
// is nothing to do.
void GiveBack(const BundleIds& ids) {
    if (ContentManager::Exists()) ContentManager::Instance()->UnloadAssetBundleList(ids, true);
}

}  // namespace

void AssetBundleContext::LoadRequest::OnBundleLoaded(const std::string& id) {
    if (!requiredBundles.contains(id)) return;
    loadedBundles.insert(id);
    // The set ignores repeats, so an id announced twice counts once: 1 of 4 needed bundles gives
    // 0.25.
    status.SetProgress(static_cast<float>(loadedBundles.size()) / static_cast<float>(requiredBundles.size()));
    if (status.IsActive() && loadedBundles == requiredBundles) status = TaskEnumeratorStatus::Success;
}

void AssetBundleContext::LoadRequest::OnBundleFailed(const std::string& id, const TaskError& error) {
    if (status.IsActive() && requiredBundles.contains(id)) status = Failure(error);
}

void AssetBundleContext::LoadRequest::OnBundleCanceled(const std::string& id) {
    if (requiredBundles.contains(id)) Cancel();
}

void AssetBundleContext::LoadRequest::Cancel() {
    if (!status.IsActive()) return;
    status = TaskEnumeratorStatus::Canceled;
    BundleIds notHeld = bundlesToLoad;
    // Bundles already announced to this request are in the context's own set, and UnloadAll gives
    // those back. Returning them here too would take two shares for one.
    std::erase_if(notHeld, [this](const std::string& id) { return loadedBundles.contains(id); });
    GiveBack(notHeld);
}

void AssetBundleContext::CancelAll() {
    // The list is emptied first, so a load that starts later does not wait for a request that has
    // been cancelled.
    for (const Ref<LoadRequest>& request : std::exchange(pendingRequests, {})) request->Cancel();
}

void AssetBundleContext::UnloadAll() {
    CancelAll();
    GiveBack(BundleIds(loadedBundles.begin(), loadedBundles.end()));
    loadedBundles.clear();
}

TaskOf<BundleRef> AssetBundleContext::LoadOne(Self self, std::string id, Delivery<BundleRef> callback,
                                              bool loadAllDependencies) {
    // An empty id keeps this failure, and the callback still runs.
    TaskEnumeratorStatus result = Failure("Invalid assetBundleId", ErrorCode::Other);
    if (!id.empty()) {
        TaskOf<std::vector<BundleRef>> load = self->LoadBundles({id}, {}, loadAllDependencies);
        while (load.Advance()) co_yield load.Status();
        result = load.HasSucceeded() ? TaskEnumeratorStatus::CreateSuccess(load.Data().front()) : load.Status();
    }
    if (callback) callback(StatusOf<BundleRef>::DataOf(result));
    co_return result;
}

TaskOf<std::vector<BundleRef>> AssetBundleContext::LoadMany(Self self, BundleIds ids,
                                                            Delivery<std::vector<BundleRef>> callback,
                                                            bool loadAllDependencies) {
    LoadRequest request;
    for (const std::string& id : ids) self->AddBundleToRequestIfNeeded(request, id, loadAllDependencies);
    // The running load refers to the request in this frame. It is declared after the request so
    // that it is destroyed first, while its clean-up can still use it.
    TaskEnumerator load = self->ExecuteLoadRequest(request);
    while (!ids.empty() && load.Advance()) co_yield Running(load.Progress());

    const bool hasSucceeded = ids.empty() || load.HasSucceeded();
    std::vector<BundleRef> bundles;
    // The result follows the ids as given: asking for a, b, a loads two bundles and returns three
    // entries. Dependencies are not in it. After a failure the loop runs over nothing and the
    // callback gets an empty list.
    for (const std::string& id : hasSucceeded ? ids : BundleIds()) {
        const AssetBundleController::Record record = ContentManager::Instance()->FindAssetBundleInfo(id);
        bundles.push_back(record ? record->assetBundle : nullptr);
    }
    if (callback) callback(bundles);
    if (!hasSucceeded) co_return Failure(load.Error());
    co_return TaskEnumeratorStatus::CreateSuccess(bundles);
}

void AssetBundleContext::AddBundleToRequestIfNeeded(LoadRequest& request, const std::string& id,
                                                    bool loadAllDependencies) const {
    // A held bundle is not fetched again, so the context keeps one share of it however often it is
    // asked for.
    if (loadedBundles.contains(id)) return;
    request.requiredBundles.insert(id);
    if (!loadAllDependencies) return;
    const BundleIds dependencies = ContentManager::Instance()->FindDependentAssetBundleIdList(id);
    request.requiredBundles.insert(dependencies.begin(), dependencies.end());
}

void AssetBundleContext::PrepareBundlesToLoad(LoadRequest& request) const {
    if (request.requiredBundles.empty()) request.status = TaskEnumeratorStatus::Success;
    for (const std::string& id : request.requiredBundles) {
        if (loadedBundles.contains(id)) {
            // A dependency can be held already; it counts as met at once, or the request would
            // wait for an event that does not come.
            request.OnBundleLoaded(id);
        } else if (!IsBundleLoadPending(id)) {
            request.bundlesToLoad.push_back(id);
        }
    }
}

bool AssetBundleContext::IsBundleLoadPending(const std::string& id) const {
    return std::ranges::any_of(pendingRequests, [&](const Ref<LoadRequest>& request) {
        return std::ranges::count(request->bundlesToLoad, id) > 0;
    });
}

TaskEnumerator AssetBundleContext::ExecuteLoadRequest(LoadRequest& request) {
    PrepareBundlesToLoad(request);
    AddLoadRequest(request);
    // Also when the task is dropped half-way: its bundles go back, and those who wait for them are told.
    bool hasAnnounced = false;
    const ScopeExit settle([&] {
        // The announcement must come before the request is unsubscribed: the request hears it too,
        // and its own Cancel gives back the bundles it was fetching.
        if (!hasAnnounced) OnBundlesCanceled(request.bundlesToLoad);
        RemoveLoadRequest(request);
    });

    TaskEnumerator load = ContentManager::Instance()->LoadAssetBundleList(request.bundlesToLoad);
    while (load.Advance()) co_yield Running(request.status.Progress());
    // A status set by a cancellation during the fetch is kept, and not replaced by the error that
    // follows from it.
    if (request.status.IsActive() && !load.HasSucceeded()) request.status = load.Status();

    hasAnnounced = true;
    if (request.status.IsActive()) {
        // This event also completes the request itself. If it needs a and b while another request
        // fetches b, announcing a brings it to 1 of 2, and it then waits below until b is
        // announced, fails or is cancelled.
        OnBundlesLoaded(request.bundlesToLoad);
        while (request.status.IsActive()) co_yield request.status;
    } else if (request.status.IsError()) {
        OnBundlesFailed(request.bundlesToLoad, request.status.Error());
    } else if (request.status.IsCanceled()) {
        OnBundlesCanceled(request.bundlesToLoad);
    }
    co_return request.status;
}

void AssetBundleContext::AddLoadRequest(LoadRequest& request) {
    BundleLoaded.Subscribe(&request, &LoadRequest::OnBundleLoaded);
    BundleCanceled.Subscribe(&request, &LoadRequest::OnBundleCanceled);
    BundleFailed.Subscribe(&request, &LoadRequest::OnBundleFailed);
    pendingRequests.emplace_back(request);
}

void AssetBundleContext::RemoveLoadRequest(LoadRequest& request) {
    BundleLoaded.UnsubscribeAll(&request);
    BundleCanceled.UnsubscribeAll(&request);
    BundleFailed.UnsubscribeAll(&request);
    std::erase(pendingRequests, Ref(request));
}

void AssetBundleContext::OnBundlesLoaded(const BundleIds& ids) {
    for (const std::string& id : ids) {
        BundleLoaded.Raise(id);
        loadedBundles.insert(id);
    }
}

void AssetBundleContext::OnBundlesFailed(const BundleIds& ids, const TaskError& error) {
    for (const std::string& id : ids) BundleFailed.Raise(id, error);
}

void AssetBundleContext::OnBundlesCanceled(const BundleIds& ids) {
    for (const std::string& id : ids) BundleCanceled.Raise(id);
}

}  // namespace Quarvel::ContentManager::AssetBundles

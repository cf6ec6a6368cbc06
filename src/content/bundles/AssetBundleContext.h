#pragma once

#include <set>

#include "content/bundles/AssetBundleController.h"
#include "engine/assets/AssetBundle.h"

namespace Quarvel::ContentManager::AssetBundles {

/// A named group of loaded bundles, such as a scene's, that is given back all at once.
/// A load that needs a bundle which another load of the context is fetching waits for that one.
class AssetBundleContext : public std::enable_shared_from_this<AssetBundleContext> {
public:
    template <class T>
    using Delivery = std::function<void(const T&)>;

    Event<const std::string&> BundleLoaded;
    Event<const std::string&, const TaskError&> BundleFailed;
    Event<const std::string&> BundleCanceled;

    explicit AssetBundleContext(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    // The callback, if there is one, runs as the task ends; after a failure it gets nothing.
    TaskOf<BundleRef> LoadBundle(std::string id, Delivery<BundleRef> callback, bool loadAllDependencies) {
        return LoadOne(shared_from_this(), std::move(id), std::move(callback), loadAllDependencies);
    }
    TaskOf<std::vector<BundleRef>> LoadBundles(BundleIds ids, Delivery<std::vector<BundleRef>> callback,
                                               bool loadAllDependencies) {
        return LoadMany(shared_from_this(), std::move(ids), std::move(callback), loadAllDependencies);
    }
    template <class T>
    TaskOf<Loaded<T>> LoadAssetFromBundle(std::string id, std::string assetName, Delivery<Loaded<T>> callback) {
        return LoadFrom<T>(LoadBundle(std::move(id), {}, true), std::move(assetName), std::move(callback));
    }

    void CancelAll();
    void UnloadAll();

private:
    using Self = std::shared_ptr<AssetBundleContext>;

    /// One load's needs, and how far they are met.
    struct LoadRequest : Tracked {
        void OnBundleLoaded(const std::string& id);
        void OnBundleFailed(const std::string& id, const TaskError& error);
        void OnBundleCanceled(const std::string& id);
        void Cancel();

        TaskEnumeratorStatus status = Running();
        std::set<std::string> requiredBundles;
        /// Those that this request fetches itself.
        BundleIds bundlesToLoad;
        std::set<std::string> loadedBundles;
    };

    // These keep the context alive, since it can be removed while they run.
    static TaskOf<BundleRef> LoadOne(Self self, std::string id, Delivery<BundleRef> callback, bool loadAllDependencies);
    static TaskOf<std::vector<BundleRef>> LoadMany(Self self, BundleIds ids, Delivery<std::vector<BundleRef>> callback,
                                                   bool loadAllDependencies);
    template <class T>
    static TaskOf<Loaded<T>> LoadFrom(TaskOf<BundleRef> load, std::string assetName, Delivery<Loaded<T>> callback);

    void AddBundleToRequestIfNeeded(LoadRequest& request, const std::string& id, bool loadAllDependencies) const;
    void PrepareBundlesToLoad(LoadRequest& request) const;
    bool IsBundleLoadPending(const std::string& id) const;
    TaskEnumerator ExecuteLoadRequest(LoadRequest& request);
    void AddLoadRequest(LoadRequest& request);
    void RemoveLoadRequest(LoadRequest& request);
    void OnBundlesLoaded(const BundleIds& ids);
    void OnBundlesFailed(const BundleIds& ids, const TaskError& error);
    void OnBundlesCanceled(const BundleIds& ids);

    std::string name;
    std::vector<Ref<LoadRequest>> pendingRequests;
    std::set<std::string> loadedBundles;
};

template <class T>
TaskOf<Loaded<T>> AssetBundleContext::LoadFrom(TaskOf<BundleRef> load, std::string assetName,
                                               Delivery<Loaded<T>> callback) {
    while (load.Advance()) co_yield Running(load.Progress() / 2);
    Loaded<T> asset;
    if (load.HasSucceeded()) {
        const AssetRequest<T> request = load.Data()->template LoadAsync<T>(assetName);
        while (!request.IsDone()) co_yield Running(0.5f + request.Progress() / 2);
        asset = request.Result();
    }
    if (callback) callback(asset);
    if (!load.HasSucceeded()) co_return Failure(load.Error());
    if (!asset) co_return Failure("Could not load asset from asset bundle", ErrorCode::Other);
    co_return TaskEnumeratorStatus::CreateSuccess(asset);
}

}  // namespace Quarvel::ContentManager::AssetBundles

#pragma once

#include <any>
#include <deque>
#include <map>

#include "config/BuildEnums.h"
#include "content/remote/UpdateAssetTask.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/assets/AssetBundle.h"

/// The game's door to its bundles: it loads them into named contexts and hands out their assets by short name.
class QuillaryAssetBundleManager : public SingletonBehaviour<QuillaryAssetBundleManager> {
public:
    using BundleIds = std::vector<std::string>;

    /// The status property that holds the text key of an update's phase.
    static constexpr char loadingTextKeyProperty[] = "loading_text_key";

    // For analytics: with the context's name, and with the asset's id.
    static inline Event<const std::string&> OnAssetLoadStarted, OnAssetLoadCompleted;
    static inline Event<const std::string&> OnAssetDownloadStarted, OnAssetDownloadCompleted;

    /// Reports no failure: ask `AreAssetBundlesAvailable` afterwards.
    TaskEnumerator LoadAssetBundles(BundleIds ids, std::string context, bool loadAllDependencies);
    /// Reports only its progress and its phase; the game goes on with what the device has.
    TaskEnumerator UpdateAssetBundles(BundleIds ids, int tasksToReportProgress, bool allDependencies);
    bool AreAssetBundlesAvailable(const BundleIds& ids, bool allDependencies) const;
    BundleIds GetAssetBundleDependencies(const std::string& id) const;
    void ClearAssets(const std::string& context);

    /// By the asset's file name, in any case and without "_HR", from whichever loaded bundle lists it.
    /// `T` is `SceneObject` for a template, `Sprite` or `Material`. Null if there is no such `T`.
    template <class T>
    Loaded<T> GetAsset(std::string_view id) {
        AssetInfo* info = FindAssetInfo(id);
        if (!info) return nullptr;
        if (const auto* cached = std::any_cast<Loaded<T>>(&info->asset)) return *cached;
        // A picture is also a material, so one name may be asked for as either; the first kind asked for is kept.
        Loaded<T> asset = info->assetBundle->Load<T>(info->assetId);
        if (asset && !info->asset.has_value()) info->asset = asset;
        return asset;
    }
    /// Takes a frame the first time. The callback is not called if no loaded bundle lists the id.
    template <class T>
    Routine GetAssetAsync(std::string id, std::function<void(const Loaded<T>&)> callback) {
        const AssetInfo* info = FindAssetInfo(id);
        if (!info) co_return;
        if (!info->asset.has_value()) co_await NextFrame{};
        const Loaded<T> asset = GetAsset<T>(id);
        if (callback) callback(asset);
    }
    bool AssetExists(std::string_view id) { return FindAssetInfo(id) != nullptr; }
    /// A woken copy of the template of that id; nothing, and no copy, if no loaded bundle lists it.
    Ref<SceneObject> InstantiateAsset(std::string_view id, const Placement& placement = {});
    Ref<SceneObject> InstantiateAsset(std::string_view id, const Ref<SceneObject>& parent) {
        return InstantiateAsset(id, Placement{.parent = parent});
    }

    /// Beside the scenes that are loaded.
    Routine LoadSceneAsync(std::string sceneName);

    bool IsAssetUpToDate(ConfiguredItem item, const std::string& assetId) const;
    /// Queues updates that run in the background, one after another.
    void PreLoadAssetBundle(const BundleIds& ids);
    void CancelPreLoadAssetBundle();

private:
    using UpdateAssetTask = Quarvel::ContentManager::UpdateAssetTask;

    struct AssetInfo {
        std::shared_ptr<AssetBundle> assetBundle;
        std::string contextName;
        std::string assetId;
        std::any asset;
    };

    /// A bundle's asset names with the id that each is found by, worked out once for each file that is opened.
    struct ListedNames {
        std::weak_ptr<const Pack> pack;
        std::vector<std::pair<std::string, std::string>> idsAndNames;
    };

    static std::string BuildingNameToPrefabId(std::string_view name);
    const ListedNames& NamesOf(const std::shared_ptr<AssetBundle>& bundle);
    static bool CheckLogAssetDownloadStarted(const UpdateAssetTask& task);
    static void CheckLogAssetDownloadCompleted(const UpdateAssetTask& task);
    BundleIds WithDependencies(const BundleIds& ids, bool allDependencies) const;
    AssetInfo* FindAssetInfo(std::string_view id);
    Routine DownloadInBackground();

    std::map<std::string, AssetInfo> assetsList;
    std::map<const Pack*, ListedNames> namesByPack;
    std::deque<std::shared_ptr<UpdateAssetTask>> updateAssetTaskQueue;
    RoutineHandle backgroundDownloader;
};

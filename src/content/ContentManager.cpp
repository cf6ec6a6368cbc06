/*
 * Coordinates game content: it initializes the update controller, loads the asset bundle manifest,
 * searches storages for assets and passes update and unload requests to the controllers that carry
 * them out. Operations that wait on another task are coroutines, which advance that task, yield
 * while it runs and then act on its outcome. The storages of a configured item come from the build
 * configuration, are cached, and are tried in that order. Bundle dependencies are kept by a
 * controller that is replaced once a bundle manifest has loaded. Events report the end of
 * initialization and of manifest updates.
 */
#include "content/ContentManager.h"

#include <limits>

#include "config/BuildInfoContent.h"
#include "config/GameConstants.h"
#include "content/UIAssetBundleDebug.h"
#include "core/console/CLIAttributes.h"
#include "core/console/CommandPanel.h"
#include "engine/assets/Preferences.h"

namespace Quarvel::ContentManager {
namespace {

// Negative sizes count as 0, and the sum stops at the largest 64-bit value instead of overflowing.
// Sizes 5, -1 and 7 give 12; with only 10 left below the limit, a size of 25 adds 10.
std::int64_t ComputeDownloadSize(const std::vector<AssetData>& assets) {
    std::int64_t total = 0;
    for (const AssetData& asset : assets)
        total += Clamp(asset.size, 0, std::numeric_limits<std::int64_t>::max() - total);
    return total;
}

}  // namespace

REGISTER_TYPE(ContentManager, Component);

void ContentManager::SetLogLevel(LogLevel level) {
    level = LogLevel::None;
    logger.level = level;
    Storage::StorageController::SetLogLevel(level, true);
    Remote::UpdateController::SetLogLevel(level);
    Remote::AssetDownloadTask::SetLogLevel(level);
    Remote::AggregateAssetDownloadTask::SetLogLevel(level);
    AssetBundles::AssetBundleController::SetLogLevel(level);
    AssetBundles::CustomAssetBundleDependencyController::SetLogLevel(level);
    AssetBundles::VantleAssetBundleDependencyController::SetLogLevel(level);
    Preferences::SetInt(kLogLevelKey, static_cast<int>(level));
    logger.Log("Log level set to [{0}]", EnumName(level));
}

namespace {

// The buttons below run this command through its text, so its name and the `level` argument must
// stay the same in both places.
const Vantle::Debugger::CLICommandAttribute setLogLevel(
    "contentmanager.setloglevel", "Sets the global log level (0=all 1=trace, 2=debug, 3=warn, 4=error 5=none)",
    &ContentManager::SetLogLevelCommand);
const Vantle::Debugger::CommandButtonAttribute logAll("ContentManager/Logging/All",
                                                      "contentmanager.setloglevel level=0");
const Vantle::Debugger::CommandButtonAttribute logTrace("ContentManager/Logging/Trace",
                                                        "contentmanager.setloglevel level=1");
const Vantle::Debugger::CommandButtonAttribute logDebug("ContentManager/Logging/Debug",
                                                        "contentmanager.setloglevel level=2");
const Vantle::Debugger::CommandButtonAttribute logWarn("ContentManager/Logging/Warn",
                                                       "contentmanager.setloglevel level=3");
const Vantle::Debugger::CommandButtonAttribute logError("ContentManager/Logging/Error",
                                                        "contentmanager.setloglevel level=4");
const Vantle::Debugger::CommandButtonAttribute logNone("ContentManager/Logging/None",
                                                       "contentmanager.setloglevel level=5");

}  // namespace

std::string ContentManager::SetLogLevelCommand(const std::vector<std::string>& argv) {
    Vantle::Debugger::ArgumentParser parser;
    parser.AddArgument("level");
    if (!parser.ParseArgs(argv)) return fmt::format("CMD ParseError=[{0}]", parser.ParseError());
    const auto level = static_cast<LogLevel>(parser.GetVal<int>("level"));
    SetLogLevel(level);
    return fmt::format("ContentManager log level set to [{0}]", EnumName(level));
}

void ContentManager::OnSingletonAwake() {
    SetLogLevel(static_cast<LogLevel>(Preferences::GetInt(kLogLevelKey)));
    // The debug component is added to the manager's own object, and in development builds only.
    if (!GameConstants::IsProduction()) Object().AddComponent<UIAssetBundleDebug>();
    // The controllers are the manager's own members, made with it.
    logger.Trace("OnSingletonAwake - IN");
    // Drops the cached storage lists, so each is read from the build configuration again when next
    // needed.
    configuredItemStorageIdListDict.clear();
    logger.Trace("OnSingletonAwake - OUT");
}

// Both lists are taken by value, so the coroutine owns them for as long as it is suspended.
TaskEnumerator ContentManager::Init(std::vector<ContentServiceInfo> services, bool updateManifestOnInit,
                                    std::vector<std::string> deviceRequirementList) {
    logger.Trace("Init - IN");
    TaskEnumerator step = updateController.Init(services, deviceRequirementList);
    while (step.Advance()) co_yield Running();
    // The second stage runs only after the controller has succeeded. `updateManifestOnInit` takes
    // precedence: the bundle manifest is loaded here only when that flag is false and a bundle
    // content service exists.
    if (step.HasSucceeded() && (updateManifestOnInit || updateController.HasBundleContentService())) {
        step = updateManifestOnInit ? UpdateAndLoadRemoteManifest(services) : DoLoadAssetBundleManifest();
        while (step.Advance()) co_yield Running();
    }

    const TaskEnumeratorStatus status = OutcomeOf(step);
    // The flag is exchanged only on success, so a failed Init can be repeated and still raise
    // `Initialized`. Later successes don't raise it again.
    if (status.IsSuccess() && !std::exchange(isInitialized, true)) Initialized.RaiseAndClear();
    // Raised on failure and cancellation too, so listeners that wait for the update get an answer.
    // It comes after `Initialized`, and a cancelled run carries an error text of its own.
    if (updateManifestOnInit)
        RemoteManifestUpdated.Raise(status.IsSuccess(),
                                    status.IsCanceled() ? TaskError("Update canceled") : status.Error());
    logger.Debug("AssetBundleDependencyController initialized {0} using [{1}]",
                 status.IsSuccess() ? "Success" : "Error", assetBundleDependencyController->Name());
    logger.Trace("Init - OUT");
    co_return status;
}

TaskEnumerator ContentManager::Init(std::vector<ContentServiceInfo> services,
                                    std::vector<std::string> deviceRequirementList) {
    return Init(std::move(services), true, std::move(deviceRequirementList));
}

TaskEnumerator ContentManager::UpdateAndLoadRemoteManifest(std::vector<ContentServiceInfo>) {
    // During the first Init the flag is still false, so nothing is raised here and Init reports
    // the result itself.
    if (isInitialized) RemoteManifestUpdated.Raise(true, TaskError());
    co_return TaskEnumeratorStatus::Success;
}

TaskEnumerator ContentManager::DoLoadAssetBundleManifest() {
    auto load = assetBundleController.LoadAssetBundleManifest();
    while (load.Advance()) co_yield Running(load.Progress());
    // The dependency controller is replaced only once the manifest has loaded; after a failure the
    // previous one stays in use. Replacing it destroys the old controller, so no pointer to it may
    // be kept across this call.
    if (load.HasSucceeded())
        assetBundleDependencyController =
            std::make_unique<AssetBundles::VantleAssetBundleDependencyController>(load.Data());
    co_return load.Status();
}

// `assetId` is copied into the coroutine, as the caller's string may be gone before the search
// ends. The type can stay a reference, because type_info objects live until the program ends.
TaskEnumerator ContentManager::SearchStorages(const std::type_info& type, ConfiguredItem item, std::string assetId,
                                              AssetHash hash) {
    // The first storage that loads the asset ends the search. A failure is logged at debug level
    // and the next storage is tried, so the whole search fails only when the list is exhausted or
    // empty. The loop walks its own copy of the list, which a cleared cache can't invalidate while
    // the coroutine is suspended.
    for (const ConfiguredItemStorageId storageId : FindConfiguredItemStorageIdList(item)) {
        // Progress is passed on per storage, not across the search, so it can drop back when the
        // next storage is tried.
        TaskEnumerator load = storageController.LoadAsset(type, storageId, item, assetId, hash);
        while (load.Advance()) co_yield Running(load.Progress());
        if (load.HasSucceeded()) {
            logger.Debug("Found configuredItem=[{0}] assetId=[{1}] in storageId=[{2}]", EnumName(item), assetId,
                         EnumName(storageId));
            co_return load.Status();
        }
        // The text is passed as an argument and not as the format, so braces in it are not taken
        // for placeholders.
        logger.Debug("{}", load.Error().ToString());
    }
    const std::string message =
        fmt::format("Couldn't load asset configuredItem=[{0}] assetId=[{1}] from anywhere", EnumName(item), assetId);
    logger.Error("{}", message);
    co_return Failure(message);
}

// Reads the configuration once per item and answers from the cache afterwards. If the
// configuration throws, nothing is stored and the next call tries again.
std::vector<ConfiguredItemStorageId> ContentManager::FindConfiguredItemStorageIdList(ConfiguredItem item) {
    if (!configuredItemStorageIdListDict.contains(item))
        configuredItemStorageIdListDict.emplace(item, BuildInfo::ConfiguredItemStorageIdList(item));
    return configuredItemStorageIdListDict.at(item);
}

std::optional<Storage::AssetStamp> ContentManager::FindAssetStamp(ConfiguredItem item, const std::string& assetId) {
    for (const ConfiguredItemStorageId storageId : FindConfiguredItemStorageIdList(item)) {
        const std::optional<Storage::AssetStamp> stamp = storageController.FindAssetStamp(storageId, item, assetId);
        // Only a stamp that says the asset doesn't exist moves the search on. If the first storage
        // reports a missing asset and the second an existing one, the second stamp is returned; if
        // the first gives no stamp at all, the search ends there with nullopt. The caller gets
        // nullopt as well when no storage has the asset.
        if (!stamp || stamp->exists) return stamp;
    }
    return std::nullopt;
}

// Asks the persistent and streaming storages directly, whatever storages are configured for the
// item, so the answer can differ from what FindAssetStamp finds.
bool ContentManager::DoesAssetExist(ConfiguredItem item, const std::string& assetId) {
    return storageController.DoesAssetExists(ConfiguredItemStorageId::persistent, item, assetId) ||
           storageController.DoesAssetExists(ConfiguredItemStorageId::streaming, item, assetId);
}

std::int64_t ContentManager::GetUpdateDownloadSize(ConfiguredItem item, const Remote::AssetIds& assetIds) const {
    std::vector<AssetData> assets;
    Error error;
    // 0 stands both for nothing to download and for a failed lookup, and the error is not passed
    // on.
    return updateController.TryGetOutdatedOrMissingAssets(item, assetIds, assets, error) ? ComputeDownloadSize(assets)
                                                                                         : 0;
}

std::int64_t ContentManager::GetRequiredAssetsUpdateDownloadSize(ConfiguredItem item) const {
    std::vector<AssetData> assets;
    Error error;
    // Here a failed lookup gives -1, which keeps it apart from 0, nothing to download. Callers
    // must check for it before adding sizes up.
    return updateController.TryGetOutdatedOrMissingRequiredAssets(item, assets, error) ? ComputeDownloadSize(assets)
                                                                                       : -1;
}

UpdateAssetTask ContentManager::UpdateAsset(ConfiguredItem item, const std::string& assetId) {
    return UpdateAssetTask(updateController.UpdateAsset(item, assetId));
}

UpdateAssetTask ContentManager::UpdateAssetList(ConfiguredItem item, const Remote::AssetIds& assetIds) {
    return UpdateAssetTask(updateController.UpdateAssetList(item, assetIds));
}

UpdateAssetTask ContentManager::UpdateRequiredAssets(ConfiguredItem item) {
    return UpdateAssetTask(updateController.UpdateRequiredAssets(item));
}

void ContentManager::UnloadAssetBundle(const std::string& id, bool unloadAllLoadedObjects) {
    assetBundleController.UnloadAssetBundle(id, unloadAllLoadedObjects);
}

void ContentManager::UnloadAssetBundleList(const BundleIds& ids, bool unloadAllLoadedObjects) {
    assetBundleController.UnloadAssetBundleList(ids, unloadAllLoadedObjects);
}

void ContentManager::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
    assetBundleController.UnloadAllAssetBundles(unloadAllLoadedObjects);
}

BundleIds ContentManager::FindDependentAssetBundleIdList(const std::string& id) const {
    return assetBundleDependencyController->FindDependentAssetBundleIdList(id);
}

// The dependency goes into the current controller, which a later load of the bundle manifest
// replaces.
void ContentManager::AddDependentAssetBundleId(const std::string& id, const std::string& dependencyId) {
    assetBundleDependencyController->AddDependentAssetBundleId(id, dependencyId);
}

void ContentManager::AddDependentAssetBundleIdList(const std::string& id, const BundleIds& dependencyIds) {
    for (const std::string& dependencyId : dependencyIds) AddDependentAssetBundleId(id, dependencyId);
}

bool ContentManager::AssetBundleHasDependency(const std::string& id, const std::string& dependencyId) const {
    return assetBundleDependencyController->HasDependency(id, dependencyId);
}

ContentManager::ContextRef ContentManager::GetOrCreateAssetBundleContext(const std::string& name) {
    // The lookup inserts an empty pointer for a new name, and the next line fills it through the
    // reference. Later calls with that name share the same context.
    ContextRef& context = assetBundleContextsByName[name];
    if (!context) context = std::make_shared<AssetBundles::AssetBundleContext>(name);
    return context;
}

void ContentManager::RemoveAssetBundleContext(const std::string& name) {
    // The entry leaves the map before its bundles are unloaded, so a request for the name during
    // unloading creates a new context. An unknown name does nothing, and others who hold the
    // context keep the object alive, though unloaded.
    if (const auto entry = assetBundleContextsByName.extract(name)) entry.mapped()->UnloadAll();
}

}  // namespace Quarvel::ContentManager

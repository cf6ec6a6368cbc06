/*
 * Keeps the local, baked and remote manifests of each content service and answers questions about
 * assets from them. Init loads the local and baked ones, drops local files that the baked version
 * makes needless, and then repairs entries whose files are missing or damaged. Changes are made to
 * the local manifest in memory and then saved as a whole. The work is split into tasks that yield
 * their progress, so state is read again from the members after a wait, or copied before it.
 */
#include "content/remote/UpdateController.h"

#include "content/storage/StorageController.h"
#include "engine/base/Guarded.h"

namespace Quarvel::ContentManager::Remote {

TaskEnumerator UpdateController::Init(std::vector<ContentServiceInfo> contentServiceInfoList,
                                      std::vector<std::string> deviceRequirementList) {
    logger.Trace("Init - IN");
    const ScopeExit traceOut([] { logger.Trace("Init - OUT"); });
    contentServiceInfos = contentServiceInfoList;
    requirement = std::move(deviceRequirementList);

    float progress = 0;
    for (const ContentServiceInfo service : contentServiceInfoList) {
        logger.Debug("Initializing contentServiceInfo=[{0}]", service.Id());
        logger.Debug("Checking for local manifest [{0}] for contentServiceInfo=[{1}]", service.ManifestFileName(),
                     service.Id());
        std::vector<TaskEnumerator> steps;
        // The order matters: the last two steps compare the manifests that the first two load, and
        // the validation works on the entries as the revert left them.
        steps.push_back(LoadManifest(service, storageRepository, "local", localManifests));
        steps.push_back(LoadManifest(service, ConfiguredItemStorageId::streaming, "baked", bakedManifests));
        steps.push_back(RevertAssetsLocalToBaked(service));
        steps.push_back(ValidateAssets(service));
        // With two services of four steps each, a step is worth 1/8 of the progress.
        const float share = 1.0f / static_cast<float>(steps.size() * contentServiceInfoList.size());
        for (TaskEnumerator& step : steps) {
            while (step.Advance()) co_yield Running(progress + step.Progress() * share);
            // The manifest loads end in success even when nothing is found, so what stops here is
            // a failed save of the local manifest. The controller then does not get marked as
            // initialized.
            if (!step.HasSucceeded()) co_return step.Status();
            progress += share;
        }
    }
    initialized = true;
    co_return TaskEnumeratorStatus::Success;
}

std::optional<ContentServiceInfo> UpdateController::FindContentServiceInfo(ConfiguredItem item) const {
    const auto service = std::ranges::find(contentServiceInfos, item, &ContentServiceInfo::configuredItem);
    return service == contentServiceInfos.end() ? std::nullopt : std::optional(*service);
}

bool UpdateController::IsAssetBakedIn(ConfiguredItem item, const std::string& assetId) const {
    // Judged by the baked manifest alone; storage is not asked whether the file is there.
    return FindEntry(bakedManifests, FindContentServiceInfo(item), assetId) != nullptr;
}

bool UpdateController::IsAssetUpToDate(ConfiguredItem item, const std::string& assetId) const {
    if (!initialized) {
        logger.Error("{}", kNotInitializedError);
        return false;
    }
    const AssetData* remote = FindEntry(remoteManifests, FindContentServiceInfo(item), assetId);
    // The stored file is checked against the remote hash, not the local manifest's. Without a
    // remote entry the answer is false.
    return remote && storageController.IsAssetValid(storageRepository, item, assetId, remote->hash);
}

int UpdateController::GetAssetBuildId(ConfiguredItem item, const std::string& assetId) const {
    const AssetData* local = FindEntry(localManifests, FindContentServiceInfo(item), assetId);
    // Zero also stands for an asset that has no local entry.
    return local ? local->buildId : 0;
}

// Returns null for an unknown service, manifest or asset, and adds nothing to the maps while
// looking. The pointer leads into the manifest itself, so it must not be kept across a change to
// that manifest.
const AssetData* UpdateController::FindEntry(const Manifests& manifests,
                                             const std::optional<ContentServiceInfo>& service,
                                             const std::string& assetId) {
    if (!service || !manifests.contains(*service)) return nullptr;
    const auto& content = manifests.at(*service).content;
    const auto entry = content.find(assetId);
    return entry == content.end() ? nullptr : &entry->second;
}

AssetIds UpdateController::KeysOf(const ManifestData& manifest) {
    AssetIds keys;
    for (const auto& [key, entry] : manifest.content) keys.push_back(key);
    return keys;
}

// A manifest that is absent or broken counts as an empty one.
TaskEnumerator UpdateController::LoadManifest(ContentServiceInfo service, ConfiguredItemStorageId storageId,
                                              std::string manifestLogName, Manifests& into) {
    const std::string fileName = service.ManifestFileName();
    logger.Debug("Checking for {2} manifest [{0}] for contentServiceInfo=[{1}]", fileName, service.Id(),
                 manifestLogName);
    TaskOf<ManifestData> load = storageController.LoadJson<ManifestData>(storageId, service.configuredItem, fileName);
    while (load.Advance()) co_yield Running(load.Progress());
    if (load.HasSucceeded()) {
        logger.Debug("Found {2} manifest [{0}] for contentServiceInfo=[{1}]", fileName, service.Id(), manifestLogName);
    } else {
        logger.Warn("No {2} manifest [{0}] found for contentServiceInfo=[{1}]", fileName, service.Id(),
                    manifestLogName);
    }
    // The key is written even after a failed load, so once both loads are over
    // HasLocalAndBakedManifests is true for the service.
    into[service] = load.Data();
    co_return TaskEnumeratorStatus::Success;
}

TaskEnumerator UpdateController::RevertAssetsLocalToBaked(ContentServiceInfo service) {
    logger.Trace("RevertLocalAssetsToBaked for contentServiceInfo=[{0}] - IN", service.Id());
    const ScopeExit traceOut(
        [&] { logger.Trace("RevertLocalAssetsToBaked for contentServiceInfo=[{0}] - OUT", service.Id()); });
    if (!HasLocalAndBakedManifests(service)) co_return TaskEnumeratorStatus::Success;

    logger.Debug("Comparing local assets to baked for contentServiceInfo=[{0}]", service.Id());
    // Copies, because the loop changes the local manifest and yields between assets, and the walk
    // must not depend on either.
    const ManifestData before = localManifests[service];
    const ManifestData baked = bakedManifests[service];
    float progress = 0;
    bool hasChanged = false;
    for (const auto& [key, local] : before.content) {
        // An asset that exists only locally has nothing to go back to and is left alone.
        if (!baked.content.contains(key)) continue;
        if (ShouldRevert(service, local, baked.content.at(key))) {
            TaskEnumerator deletion = DeleteLocalAsset(service, local.name);
            while (deletion.Advance()) co_yield Running(progress);
            if (deletion.HasSucceeded()) {
                AssetData& entry = localManifests[service].content[key];
                // The hash is not taken over here. If it differs from the baked one,
                // ValidateAssets finds the file gone and the hashes unequal, and its repair then
                // puts the whole baked entry in place. The build ids are now equal, so the next
                // Init does not revert the asset again on that ground.
                entry.versionId = baked.content.at(key).versionId;
                entry.buildId = baked.content.at(key).buildId;
            }
            // Set even when the deletion failed, so the manifest is still saved; the entry then
            // keeps its old ids.
            hasChanged = true;
        }
        // The walk fills the first half of the progress and the save the second: with four assets,
        // each adds 0.125. An empty manifest never gets to this division.
        progress += 0.5f / static_cast<float>(before.content.size());
        co_yield Running(progress);
    }
    if (!hasChanged) {
        logger.Debug("All local assets are up to date for contentServiceInfo=[{0}]", service.Id());
        co_return TaskEnumeratorStatus::Success;
    }
    TaskEnumerator save = SaveLocalManifest(service);
    while (save.Advance()) co_yield Running(progress + save.Progress() / 2);
    co_return save.Status();
}

// There are two grounds. A higher baked build wins whatever the hashes say: baked 12 against local
// 10 reverts. Otherwise the contents must be equal and a local file must exist, since without a
// file there is no space to gain.
bool UpdateController::ShouldRevert(ContentServiceInfo service, const AssetData& local, const AssetData& baked) const {
    if (baked.buildId > local.buildId) {
        logger.Debug(
            "Baked BuildId [{0}] greater than Local BuildId [{1}] for asset [{2}]. Reverting to baked version to "
            "preserve space.",
            baked.buildId, local.buildId, local.name);
        return true;
    }
    if (baked.hash != local.hash ||
        !storageController.DoesAssetExists(storageRepository, service.configuredItem, local.name))
        return false;
    logger.Debug(
        "Baked and local Hash [{0}] are the same for asset [{1}]. Reverting to baked version to to preserve space.",
        local.hash, local.name);
    return true;
}

TaskEnumerator UpdateController::ValidateAssets(ContentServiceInfo service) {
    logger.Trace("ValidateAssets for contentServiceInfo=[{0}] - IN", service.Id());
    const ScopeExit traceOut([&] { logger.Trace("ValidateAssets for contentServiceInfo=[{0}] - OUT", service.Id()); });
    if (!HasLocalAndBakedManifests(service)) co_return TaskEnumeratorStatus::Success;

    logger.Debug("Verifying downloaded files for contentServiceInfo=[{0}]", service.Id());
    // Yields once before the check, which goes through all the files in a single step.
    co_yield Running();
    // The keys are gathered first because the repair replaces or erases entries of the map that
    // this loop walks.
    AssetIds invalid;
    for (const auto& [key, local] : localManifests[service].content) {
        if (!IsValid(service, local)) invalid.push_back(key);
    }
    if (invalid.empty()) {
        logger.Debug("All local files are valid for contentServiceInfo [{0}]", service.Id());
        co_return TaskEnumeratorStatus::Success;
    }
    logger.Debug("Count=[{0}] local files are invalid for contentServiceInfo [{1}]", invalid.size(), service.Id());
    TaskEnumerator repair = DeleteAssetsAndSave(service, invalid, true);
    while (repair.Advance()) co_yield repair.Status();
    co_return repair.Status();
}

// A stored file is judged by its own hash, whatever the baked manifest says. A missing file is
// still valid if the baked entry has the same hash, which is the state a revert of equal contents
// leaves behind. So reverted assets are not repaired again at each start.
bool UpdateController::IsValid(ContentServiceInfo service, const AssetData& local) const {
    if (storageController.DoesAssetExists(storageRepository, service.configuredItem, local.name)) {
        return storageController.IsAssetValid(storageRepository, service.configuredItem, local.name, local.hash);
    }
    const AssetData* baked = FindEntry(bakedManifests, service, local.name);
    if (!baked) {
        logger.Debug("Invalidating [{0}]. (File Missing)", local.name);
    } else if (baked->hash != local.hash) {
        logger.Debug("Invalidating [{0}]. (Does not exist in storage and the local version has incorrect Hash)",
                     local.name);
    }
    return baked && baked->hash == local.hash;
}

bool UpdateController::HasLocalAndBakedManifests(ContentServiceInfo service) const {
    // Asks with contains, since the index operator would add an empty manifest and make the answer
    // true from then on.
    const bool hasBaked = bakedManifests.contains(service), hasLocal = localManifests.contains(service);
    if (!hasBaked || !hasLocal) logger.Debug("HasBakedManifest=[{0}] HasLocalManifest=[{1}]", hasBaked, hasLocal);
    return hasBaked && hasLocal;
}

// Deletes the files first and changes each entry only after its deletion has succeeded, then saves
// the manifest once for all keys. With no keys it only saves. The result is that of the save, so a
// failed deletion shows up in the log but not in the status.
TaskEnumerator UpdateController::DeleteAssetsAndSave(ContentServiceInfo service, AssetIds keys, bool revertToBaked) {
    float progress = 0;
    for (const std::string& key : keys) {
        const float share = 0.5f / static_cast<float>(keys.size());
        TaskEnumerator deletion = DeleteLocalAsset(service, key);
        while (deletion.Advance()) co_yield Running(progress + deletion.Progress() * share);
        progress += share;
        // The entry stays as it was, so it still describes the file that could not be deleted.
        if (!deletion.HasSucceeded()) continue;

        // With revertToBaked the entry becomes a copy of the baked one, hash included. Without it,
        // or when the asset is not baked in, the entry is erased.
        if (const AssetData* baked = revertToBaked ? FindEntry(bakedManifests, service, key) : nullptr) {
            logger.Debug("Reverting assetId=[{0}] to baked manifest", key);
            localManifests[service].content[key] = *baked;
        } else {
            logger.Debug("Removing assetId=[{0}] from local manifest", key);
            localManifests[service].content.erase(key);
        }
    }
    TaskEnumerator save = SaveLocalManifest(service);
    while (save.Advance()) co_yield Running(0.5f + save.Progress() / 2);
    co_return save.Status();
}

TaskEnumerator UpdateController::DeleteLocalAsset(ContentServiceInfo service, std::string assetId) {
    logger.Debug("Deleting local asset [{0}].", assetId);
    TaskEnumerator deletion = storageController.DeleteAsset(storageRepository, service.configuredItem, assetId);
    while (deletion.Advance()) co_yield deletion.Status();
    // Logged here because the callers carry on with the next asset after a failure and do not pass
    // the error on.
    if (deletion.HasError()) logger.Error("{}", deletion.Error().ToString());
    co_return deletion.Status();
}

// This is a plain function, not a coroutine: the manifest is turned into text at the call, not
// when the returned task is advanced. Entries must therefore be changed before the call, and later
// changes need another save.
TaskEnumerator UpdateController::SaveLocalManifest(ContentServiceInfo service) {
    const std::string fileName = service.ManifestFileName();
    logger.Debug("Saving local Manifest [{0}] for contentServiceInfo=[{1}]", fileName, service.Id());
    return storageController.SaveAsset(storageRepository, service.configuredItem, fileName,
                                       ToJson(localManifests[service]).Dump());
}

}  // namespace Quarvel::ContentManager::Remote

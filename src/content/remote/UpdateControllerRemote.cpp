/*
 * Fetches a service's remote manifest and brings local storage into line with it.
 * DownloadRemoteManifest parses the answer, strips what the device can't use and stores the rest
 * in remoteManifests. UpdateRemoteManifestAndCleanup builds on that entry and runs its steps in
 * order: hand files back to the baked copy, delete what the remote manifest doesn't list and, if
 * the build asks for it, delete outdated files without a baked entry. A step whose manifests are
 * absent is skipped with success.
 */
#include "config/BuildInfoContent.h"
#include "content/remote/UpdateController.h"
#include "content/storage/StorageController.h"
#include "engine/base/Guarded.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"

namespace Quarvel::ContentManager::Remote {

TaskOf<ManifestData> UpdateController::DownloadRemoteManifest(std::optional<ContentServiceInfo> service) {
    logger.Trace("DownloadRemoteManifest - IN");
    const ScopeExit traceOut([] { logger.Trace("DownloadRemoteManifest - OUT"); });
    const auto fail = [](const std::string& message, ErrorCode code = ErrorCode::Other) {
        logger.Error("{}", message);
        return Failure(message, code);
    };
    if (!service) co_return fail("aContentServiceInfo is NULL", ErrorCode::NullReferenceException);

    const std::string url = service->ManifestUrl();
    logger.Debug("Downloading remote manifest from [{0}]", url);
    const std::unique_ptr<WebRequest> request = Device::Current().Fetch(url);
    do {
        co_yield Running(request->Progress());
    } while (!request->IsDone());
    if (!request->Error().empty()) co_return fail(fmt::format("Failed to download [{0}]; {1}", url, request->Error()));

    ManifestData manifest;
    try {
        manifest = FromJson<ManifestData>(Json::Parse(request->Body()));
    } catch (const std::exception& failure) {
        co_return fail(
            fmt::format("Failed to deserialize the remote manifest  fetched from [{0}]; {1}", url, failure.what()));
    }
    // Stripped before it is stored, so later comparisons treat an unsupported asset as one the
    // server doesn't list, and DeleteUnusedAssets drops its local entry. A failure above leaves an
    // earlier manifest of the service in place.
    StripUnsupportedAssetsFromManifest(manifest);
    remoteManifests[*service] = manifest;
    co_return TaskEnumeratorStatus::CreateSuccess(manifest);
}

void UpdateController::StripUnsupportedAssetsFromManifest(ManifestData& manifest) const {
    logger.Trace("StripUnsupportedAssetsFromManifest - IN");
    // An entry stays if it names no requirement or if all of its requirements are listed. With
    // "a;b" and a device list of just "a", the "b" is not found and the entry is erased.
    std::erase_if(manifest.content, [this](const auto& entry) {
        const std::string needs = entry.second.deviceRequirements.value_or("");
        if (needs.empty()) return false;
        for (const std::string& capability : Strings::Split(needs, ';')) {
            if (std::ranges::count(requirement, capability) > 0) continue;
            logger.Debug("Stripping asset [{0}], requires device capability [{1}]", entry.first, capability);
            return true;
        }
        return false;
    });
    logger.Trace("StripUnsupportedAssetsFromManifest - OUT");
}

TaskEnumerator UpdateController::UpdateRemoteManifestAndCleanup(ContentServiceInfo service) {
    std::vector<TaskEnumerator> steps;
    steps.push_back(RevertAssetsRemoteToBaked(service));
    steps.push_back(DeleteUnusedAssets(service));
    if (BuildInfo::AppContentManagerShouldDeleteOutdatedOptionalAssets())
        steps.push_back(DeleteOutdatedOptionalAssets(service));

    // The first share stands for the manifest, which has been fetched already.
    const float share = 1.0f / static_cast<float>(steps.size() + 1);
    // With two steps the share is 1/3: the first runs from 1/3 to 2/3 and the second from 2/3 to
    // 1. A third step makes the share 1/4.
    float progress = 0;
    for (TaskEnumerator& step : steps) {
        progress += share;
        co_yield Running(progress);
        while (step.Advance()) co_yield Running(progress + step.Progress() * share);
        // The steps after a failed one are not advanced, and the caller gets the status of the
        // failed one.
        if (!step.HasSucceeded()) co_return step.Status();
    }
    co_return TaskEnumeratorStatus::Success;
}

TaskEnumerator UpdateController::RevertAssetsRemoteToBaked(ContentServiceInfo service) {
    logger.Trace("RevertAssetsRemoteToBaked - IN");
    const ScopeExit traceOut([] { logger.Trace("RevertAssetsRemoteToBaked - OUT"); });
    // An absent manifest counts as success, which lets UpdateRemoteManifestAndCleanup go on to the
    // next step.
    const auto skip = [](std::string_view why) {
        logger.Debug("{}", why);
        return TaskEnumeratorStatus::Success;
    };
    if (!remoteManifests.contains(service)) co_return skip("No remote manifest, skipping!");
    if (!bakedManifests.contains(service)) co_return skip("No baked manifest");
    if (!localManifests.contains(service)) co_return skip("No local manifest");

    // A copy, because the loop yields: a new manifest stored for the service between two steps
    // would otherwise invalidate the iteration.
    const ManifestData manifest = remoteManifests[service];
    float progress = 0;
    for (const auto& [key, remote] : manifest.content) {
        const float share = 0.5f / static_cast<float>(manifest.content.size());
        const AssetData* baked = FindEntry(bakedManifests, service, key);
        if (baked && baked->hash == remote.hash) {
            if (storageController.DoesAssetExists(storageRepository, service.configuredItem, remote.name)) {
                logger.Debug("Reverting [{0}] to the built in version.", remote.name);
                TaskEnumerator deletion = DeleteLocalAsset(service, remote.name);
                while (deletion.Advance()) co_yield Running(progress + deletion.Progress() * share);
            }
            // Set even when no file was stored. The local manifest then carries the remote hash,
            // so the update check counts the asset as up to date and doesn't download it.
            localManifests[service].content[key] = remote;
        }
        // The entries share the first half and the save takes the second: with four entries each
        // adds 0.125.
        progress += share;
    }
    TaskEnumerator save = SaveLocalManifest(service);
    while (save.Advance()) co_yield Running(0.5f + save.Progress() / 2);
    co_return save.Status();
}

TaskEnumerator UpdateController::DeleteUnusedAssets(ContentServiceInfo service) {
    logger.Trace("DeleteUnusedAssets for contentServiceInfo=[{0}] - IN", service.Id());
    const ScopeExit traceOut(
        [&] { logger.Trace("DeleteUnusedDownloadedAssets for contentServiceInfo=[{0}] - OUT", service.Id()); });
    if (!HasRemoteAndLocalManifests(service)) co_return TaskEnumeratorStatus::Success;

    logger.Debug("Comparing local assets to remote for contentServiceInfo=[{0}]", service.Id());
    AssetIds unused = KeysOf(localManifests[service]);
    // What is left is listed locally but not remotely: local a, b, c against remote a, c leaves b
    // to delete.
    std::erase_if(unused, [&](const std::string& key) { return FindEntry(remoteManifests, service, key) != nullptr; });
    TaskEnumerator deletion = DeleteAssetsAndSave(service, unused, false);
    while (deletion.Advance()) co_yield deletion.Status();
    co_return deletion.Status();
}

TaskEnumerator UpdateController::DeleteOutdatedOptionalAssets(ContentServiceInfo service) {
    logger.Trace("DeleteOutdatedOptionalAssets for contentServiceInfo=[{0}] - IN", service.Id());
    const ScopeExit traceOut(
        [&] { logger.Trace("DeleteOutdatedOptionalAssets for contentServiceInfo=[{0}] - OUT", service.Id()); });
    // Without a baked manifest each changed entry would seem to have no baked copy and be deleted,
    // so the step is skipped.
    if (!HasRemoteAndLocalManifests(service) || !bakedManifests.contains(service))
        co_return TaskEnumeratorStatus::Success;

    logger.Debug("Comparing local assets to remote for contentServiceInfo=[{0}]", service.Id());
    AssetIds outdated;
    for (const auto& [key, local] : localManifests[service].content) {
        const AssetData* remote = FindEntry(remoteManifests, service, key);
        // Optional here means that the baked manifest has no such key; the `required` flag isn't
        // read. A local hash 1 against a remote hash 2 is deleted without a baked entry and kept
        // with one. Keys are collected first, since erasing entries here would disturb the loop.
        if (remote && remote->hash != local.hash && !FindEntry(bakedManifests, service, key)) outdated.push_back(key);
    }
    if (outdated.empty()) {
        logger.Debug("All optional files are valid for contentServiceInfo [{0}]", service.Id());
        co_return TaskEnumeratorStatus::Success;
    }
    logger.Debug("Count=[{0}] optional files are invalid for contentServiceInfo [{1}]", outdated.size(), service.Id());
    TaskEnumerator deletion = DeleteAssetsAndSave(service, outdated, false);
    while (deletion.Advance()) co_yield deletion.Status();
    co_return deletion.Status();
}

// Checking first also keeps localManifests[service] in the callers from creating an empty
// manifest, as operator[] does for a missing key.
bool UpdateController::HasRemoteAndLocalManifests(ContentServiceInfo service) const {
    const bool hasRemote = remoteManifests.contains(service), hasLocal = localManifests.contains(service);
    if (!hasRemote || !hasLocal) logger.Debug("HasRemoteManifest=[{0}] HasLocalManifest=[{1}]", hasRemote, hasLocal);
    return hasRemote && hasLocal;
}

}  // namespace Quarvel::ContentManager::Remote

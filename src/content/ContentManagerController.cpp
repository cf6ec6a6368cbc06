/*
 * Takes content from unready to ready in one resumable task of up to three levels: the content
 * manager's own start, the remote manifest, then the required assets. Each level is a nested task
 * that `Initialize` advances to its end, mapping its progress onto a slice of the whole. While
 * `ShouldCheckForUpdate` and `CanUpdate` answer false, the first level alone runs. The two update
 * tasks share `remoteManifestUpdateProgress`: the manifest task publishes it, and the asset task
 * waits for it to be cleared.
 */
#include "content/ContentManagerController.h"

#include "content/ContentManager.h"

namespace Quarvel::ContentManager {

REGISTER_TYPE(ContentManagerController, Component);

void ContentManagerController::Describe(TypeBuilder<ContentManagerController>& type) {
    type.Field("autoInit", &ContentManagerController::autoInit)
        .Field("requiredInitializationLevel", &ContentManagerController::requiredInitializationLevel)
        .Field("updateIntervalSeconds", &ContentManagerController::updateIntervalSeconds)
        .Field("autoUpdateOnTimer", &ContentManagerController::autoUpdateOnTimer)
        .Field("serviceId", &ContentManagerController::serviceId)
        .Field("deviceSupportedConfiguredItems", &ContentManagerController::deviceSupportedConfiguredItems);
}

TaskEnumerator ContentManagerController::Initialize() {
    using enum ContentInitializationLevel;
    if (isInitialized) co_return TaskEnumeratorStatus::Success;
    // Without an update check the first level fills the whole range. Otherwise it ends at 0.1, the
    // manifest at 0.3, and the assets take the rest: half done, they report Lerp(0.3, 1, 0.5) =
    // 0.65.
    const float initWeight = ShouldCheckForUpdate() ? 0.1f : 1.0f;
    const float manifestWeight = 0.2f;

    TaskEnumerator level = ContentManager::Instance()->Init(ContentServices(), false, {});
    ContentInitializationLevelEnter.Raise(Init);
    while (level.Advance()) co_yield Running(level.Progress() * initWeight);
    // Leaves `isInitialized` false and `InitializationComplete` unraised, so a later call starts
    // over.
    if (!level.HasSucceeded()) co_return Failure(level.Error());

    if (Requires(UpdateRemoteManifest)) {
        level = DoUpdateRemoteManifest();
        ContentInitializationLevelEnter.Raise(UpdateRemoteManifest);
        while (level.Advance()) co_yield Running(initWeight + level.Progress() * manifestWeight);
    }
    // When the manifest level was skipped, `level` still holds the finished first task, so this
    // test passes on that success.
    if (level.HasSucceeded() && Requires(UpdateRequiredAssets)) {
        level = DoUpdateRequiredAssets();
        ContentInitializationLevelEnter.Raise(UpdateRequiredAssets);
        while (level.Advance()) co_yield Running(Lerp(initWeight + manifestWeight, 1.0f, level.Progress()));
    }
    // A failed update level still gets here and counts as initialized. The exchange lets just one
    // of two overlapping runs raise the event.
    if (!std::exchange(isInitialized, true)) InitializationComplete.RaiseAndClear();
    if (!level.HasSucceeded()) co_return Failure(level.Error());
    co_return TaskEnumeratorStatus::Success;
}

std::vector<ContentServiceInfo> ContentManagerController::ContentServices() const {
    std::vector<ContentServiceInfo> services;
    for (const ConfiguredItem item : deviceSupportedConfiguredItems) services.push_back({serviceId, item});
    return services;
}

bool ContentManagerController::ShouldInitBundles() const {
    return std::ranges::count(deviceSupportedConfiguredItems, ConfiguredItem::bundle) > 0;
}

void ContentManagerController::OnSingletonAwake() {
    if (autoInit) StartRoutine(RunTask(Initialize()));
}

void ContentManagerController::OnFrame() {
    if (updateTimer > 0) updateTimer -= Time::UnscaledDelta();
}

// Levels compare in declaration order, so requiring `UpdateRequiredAssets` brings in
// `UpdateRemoteManifest` as well.
bool ContentManagerController::Requires(ContentInitializationLevel level) const {
    return ShouldCheckForUpdate() && CanUpdate() && requiredInitializationLevel >= level;
}

TaskEnumerator ContentManagerController::DoUpdateRemoteManifest() {
    // Clears the progress on failure too, and when the task is destroyed halfway; a value left
    // behind would keep `DoUpdateRequiredAssets` waiting without end.
    const ScopeExit unpublish([this] { remoteManifestUpdateProgress.reset(); });
    TaskEnumerator update = ContentManager::Instance()->UpdateAndLoadRemoteManifest(ContentServices());
    while (update.Advance()) {
        remoteManifestUpdateProgress = update.Progress();
        co_yield Running(update.Progress());
    }
    if (!update.HasSucceeded()) co_return Failure(update.Error());
    updateTimer = updateIntervalSeconds;
    co_return TaskEnumeratorStatus::Success;
}

TaskEnumerator ContentManagerController::DoUpdateRequiredAssets() {
    // Waiting for a manifest update under way takes the first half of the progress. With no wait
    // and two services, each is worth 0.5.
    const float steps = remoteManifestUpdateProgress ? 2 : 1;
    float progress = 0;
    while (remoteManifestUpdateProgress) {
        progress = *remoteManifestUpdateProgress / steps;
        co_yield Running(progress);
    }

    // One service's failure does not stop the others; the first is reported.
    TaskEnumeratorStatus result = TaskEnumeratorStatus::Success;
    const std::vector<ContentServiceInfo> services = ContentServices();
    for (const ContentServiceInfo& service : services) {
        const float increment = 1 / static_cast<float>(services.size()) / steps;
        UpdateAssetTask update = ContentManager::Instance()->UpdateRequiredAssets(service.configuredItem);
        while (update.Advance()) co_yield Running(progress + update.Progress() * increment);
        if (!update.HasSucceeded() && result.IsSuccess()) result = Failure(update.Error());
        progress += increment;
    }
    co_return result;
}

}  // namespace Quarvel::ContentManager

#pragma once

#include <optional>

#include "content/ContentServiceInfo.h"
#include "core/singletons/SingletonBehaviour.h"
#include "core/tasks/TaskEnumerator.h"

namespace Quarvel::ContentManager {

NAMED_ENUM(ContentInitializationLevel, Init, UpdateRemoteManifest, UpdateRequiredAssets);

/// Holds the start-up settings for content, and takes the content manager through its levels of readiness.
class ContentManagerController : public Core::SingletonBehaviour<ContentManagerController> {
public:
    static void Describe(TypeBuilder<ContentManagerController>& type);

    /// Raised once; test `IsInitialized` before subscribing.
    Event<> InitializationComplete;
    Event<ContentInitializationLevel> ContentInitializationLevelEnter;

    /// A failure of the first level leaves content unready; one of a later level is only reported.
    TaskEnumerator Initialize();
    bool IsInitialized() const { return isInitialized; }

    std::vector<ContentServiceInfo> ContentServices() const;
    const std::vector<ConfiguredItem>& SupportedConfiguredItems() const { return deviceSupportedConfiguredItems; }
    bool ShouldInitBundles() const;

    // Remote content is switched off in this build.
    bool ShouldCheckForUpdate() const { return false; }
    bool CanUpdate() const { return false; }
    void UpdateRemoteManifest() {}

    bool autoInit = true;
    ContentInitializationLevel requiredInitializationLevel = ContentInitializationLevel::UpdateRequiredAssets;
    float updateIntervalSeconds = 300;
    bool autoUpdateOnTimer = false;

private:
    void OnSingletonAwake() override;
    void OnFrame() override;
    bool Requires(ContentInitializationLevel level) const;
    TaskEnumerator DoUpdateRemoteManifest();
    TaskEnumerator DoUpdateRequiredAssets();

    bool isInitialized = false;
    ServiceId serviceId = ServiceId::AmazonS3Pull;
    std::vector<ConfiguredItem> deviceSupportedConfiguredItems{ConfiguredItem::data, ConfiguredItem::bundle};
    float updateTimer = 0;
    /// Set while the remote manifest is being updated.
    std::optional<float> remoteManifestUpdateProgress;
};

}  // namespace Quarvel::ContentManager

using Quarvel::ContentManager::ContentInitializationLevel;
using Quarvel::ContentManager::ContentManagerController;

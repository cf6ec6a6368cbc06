#pragma once

#include "config/BuildEnums.h"
#include "config/BuildInfoStore.h"

// What the build says of the application: identity, versions, store and platform.
namespace Quarvel::Vantle::BuildTools::BuildInfo {

std::string ConfiguredItemVersionIdKey(ConfiguredItem item);
std::string ConfiguredItemBuildIdKey(ConfiguredItem item);
std::string ConfiguredItemMinimumVersionIdKey(ConfiguredItem item);
std::string ConfiguredItemMinimumBuildIdKey(ConfiguredItem item);

std::string ConfiguredItemVersionId(ConfiguredItem item);
int ConfiguredItemBuildId(ConfiguredItem item);
std::string ConfiguredItemMinimumVersionId(ConfiguredItem item);
int ConfiguredItemMinimumBuildId(ConfiguredItem item);
std::string ConfiguredItemVersionBuildId(ConfiguredItem item);
std::string ConfiguredItemMinimumVersionBuildId(ConfiguredItem item);
std::string ConfiguredItemCommitId(ConfiguredItem item);
std::string ConfiguredItemBranchId(ConfiguredItem item);

std::string AppId();
std::string AppName();
std::string AppProductName();
std::string AppCompanyName();
std::string AppEnvId();
std::string AppMilestoneId();
std::string AppVersionId();
int AppBuildId();
std::string AppVersionBuildId();
std::string AppCommitId();
std::string AppBranchId();
std::string AppMinimumVersionId();
int AppMinimumBuildId();
std::string AppMinimumVersionBuildId();

BuildConfiguration AppBuildConfiguration();
bool AppBuildIsDebug();
bool AppBuildIsRelease();
bool AppBuildIsProfile();
StoreId AppStoreId();
TargetPlatform AppBuildTargetPlatform();
TargetPlatformSubtarget AppBuildTargetPlatformSubtarget();
bool AppNeedsBundles();
bool AppSceneNeedsIncludeFromEditor();
TextList AppSceneList();
bool AppAndroidNeedsAPKExpansionFiles();
int AppAndroidBuildVersionCode();

std::string AppGameId();
std::string AppFullLabel();
std::string AppShortLabel();
/// Whether the minimum version is above this one; false, with an error logged, when either is unreadable.
bool AppNeedsUpdate();

/// The game that this package holds, in a project that builds several.
namespace GameInfo {
bool BuildIsEnabled();
std::string BuildId();
TextList BuildIdList();
std::map<std::string, Json> Dict();
bool NeedsBundles();
TextList SceneList();
std::optional<std::string> SceneLoadId();
bool HasAnyBundlesToBuild();
}  // namespace GameInfo

}  // namespace Quarvel::Vantle::BuildTools::BuildInfo

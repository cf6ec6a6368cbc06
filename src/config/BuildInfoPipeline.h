#pragma once

#include "config/BuildInfo.h"

// The keys that steer the packaging of content; the running game reads none of them.
namespace Quarvel::Vantle::BuildTools::BuildInfo {

std::string ConfiguredItemBuildUseProvider(ConfiguredItem item);
bool ConfiguredItemBuildNeedsRebuild(ConfiguredItem item);
bool ConfiguredItemBuildNeedsAppendHashToAssetId(ConfiguredItem item);
std::string ConfiguredItemBuildCachePath(ConfiguredItem item);

TextList ConfiguredItemIncludeInBuildCachePatternList(ConfiguredItem item);
TextList ConfiguredItemExcludeInBuildCachePatternList(ConfiguredItem item);
TextList ConfiguredItemIncludeUpdateRequiredPatternList(ConfiguredItem item);
TextList ConfiguredItemExcludeUpdateRequiredPatternList(ConfiguredItem item);
TextList ConfiguredItemIncludeInStreamingAssetsPatternList(ConfiguredItem item);
TextList ConfiguredItemExcludeInStreamingAssetsPatternList(ConfiguredItem item);
TextList ConfiguredItemIncludeInResourcesPatternList(ConfiguredItem item);
TextList ConfiguredItemExcludeInResourcesPatternList(ConfiguredItem item);

TextList ConfiguredItemDeviceRequirementsIncludePatternKeyList(ConfiguredItem item);
TextList ConfiguredItemDeviceRequirementsExcludePatternKeyList(ConfiguredItem item);
TextList ConfiguredItemDeviceRequirementsList(ConfiguredItem item, std::string_view patternKey);

std::string BundleBuildIdentifier();
bool DataBuildNeedsExportGDoc();
std::string DataBuildUseGDocDataVersion();
std::string DataTargetPlatformSubtargetPath();
ConfiguredItem BuildConfiguredItem();
std::vector<ConfiguredItem> BuildConfiguredItemList();
TextList ConfigurationPullRefreshIgnoreHttpErrorPatternList();

}  // namespace Quarvel::Vantle::BuildTools::BuildInfo

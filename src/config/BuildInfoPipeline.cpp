#include "config/BuildInfoPipeline.h"

#include <filesystem>

#include "config/BuildKeys.h"

namespace Quarvel::Vantle::BuildTools::BuildInfo {

std::string ConfiguredItemBuildUseProvider(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.UseProvider", item).Text();
}

bool ConfiguredItemBuildNeedsRebuild(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.NeedsRebuild", item).Bool();
}

bool ConfiguredItemBuildNeedsAppendHashToAssetId(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.NeedsAppendHashToAssetId", item).Bool();
}

std::string ConfiguredItemBuildCachePath(ConfiguredItem item) {
    const std::filesystem::path root = GetString(fmt::format("client.vantle.{0}.build.CachePath", EnumName(item)));
    return (root / AppGameId() / EnumName(item)).string();
}

TextList ConfiguredItemIncludeInBuildCachePatternList(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.IncludeInBuildCachePatternList", item).List();
}

TextList ConfiguredItemExcludeInBuildCachePatternList(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.ExcludeInBuildCachePatternList", item).List();
}

TextList ConfiguredItemIncludeUpdateRequiredPatternList(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.IncludeUpdateRequiredPatternList", item).List();
}

TextList ConfiguredItemExcludeUpdateRequiredPatternList(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.ExcludeUpdateRequiredPatternList", item).List();
}

TextList ConfiguredItemIncludeInStreamingAssetsPatternList(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.IncludeInStreamingAssetsPatternList", item).List();
}

TextList ConfiguredItemExcludeInStreamingAssetsPatternList(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.ExcludeInStreamingAssetsPatternList", item).List();
}

TextList ConfiguredItemIncludeInResourcesPatternList(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.IncludeInResourcesPatternList", item).List();
}

TextList ConfiguredItemExcludeInResourcesPatternList(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.ExcludeInResourcesPatternList", item).List();
}

TextList ConfiguredItemDeviceRequirementsIncludePatternKeyList(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.device.requirements.IncludePatternKeyList", item).List();
}

TextList ConfiguredItemDeviceRequirementsExcludePatternKeyList(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.build.{1}.device.requirements.ExcludePatternKeyList", item).List();
}

TextList ConfiguredItemDeviceRequirementsList(ConfiguredItem item, std::string_view patternKey) {
    return PlatformKey("client.vantle.{0}.build.{1}.device.requirements.key.{2}", item, patternKey).List();
}

std::string BundleBuildIdentifier() { return PlatformKey("client.vantle.bundle.build.{0}.Identifier").Text(); }

bool DataBuildNeedsExportGDoc() { return PlatformKey("client.vantle.data.build.{0}.NeedsExportGDoc").Bool(); }

std::string DataBuildUseGDocDataVersion() {
    return PlatformKey("client.vantle.data.build.{0}.UseGDocDataVersion").Text();
}

std::string DataTargetPlatformSubtargetPath() {
    return fmt::format("{0}/{1}/{2}/{3}/{4}/{5}", AppEnvId(), AppBranchId(), EnumName(ConfiguredItem::data),
                       EnumName(AppBuildTargetPlatform()), EnumName(AppBuildTargetPlatformSubtarget()),
                       AppVersionBuildId());
}

ConfiguredItem BuildConfiguredItem() {
    return RequireMember(GetString("client.vantle.build.ConfiguredItemId"), ConfiguredItem::none,
                         "Enum item [{0}] was not found ConfiguredItem");
}

std::vector<ConfiguredItem> BuildConfiguredItemList() {
    return KnownMembers<ConfiguredItem>(GetEnumerable("client.vantle.build.ConfiguredItemIdList"));
}

TextList ConfigurationPullRefreshIgnoreHttpErrorPatternList() {
    return GetEnumerable("client.vantle.configuration.pull.IgnoreHttpErrorPatternList");
}

}  // namespace Quarvel::Vantle::BuildTools::BuildInfo

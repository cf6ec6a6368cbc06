#include "config/BuildInfo.h"

#include <algorithm>

#include "config/BuildKeys.h"
#include "core/utilities/VersionUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Quarvel::Vantle::BuildTools::BuildInfo {
namespace {

std::map<std::string, Json> GameDictionary(const std::string& gameId) {
    return GetDictionary(fmt::format("client.vantle.app.game.info.{0}", gameId));
}

bool GameNeedsBundles(const std::string& gameId) {
    const auto game = GameDictionary(gameId);
    const auto entry = game.find("client.vantle.app.game.info.NeedsBundles");
    return entry != game.end() && entry->second.AsBool();
}

}  // namespace

std::string ConfiguredItemVersionIdKey(ConfiguredItem item) {
    return fmt::format("client.vantle.{0}.VersionId", EnumName(item));
}

std::string ConfiguredItemBuildIdKey(ConfiguredItem item) {
    return fmt::format("client.vantle.{0}.BuildId", EnumName(item));
}

std::string ConfiguredItemMinimumVersionIdKey(ConfiguredItem item) {
    return fmt::format("client.vantle.{0}.MinimumVersionId", EnumName(item));
}

std::string ConfiguredItemMinimumBuildIdKey(ConfiguredItem item) {
    return fmt::format("client.vantle.{0}.MinimumBuildId", EnumName(item));
}

std::string ConfiguredItemVersionId(ConfiguredItem item) { return GetString(ConfiguredItemVersionIdKey(item)); }

int ConfiguredItemBuildId(ConfiguredItem item) { return GetInt(ConfiguredItemBuildIdKey(item)); }

std::string ConfiguredItemMinimumVersionId(ConfiguredItem item) {
    return GetString(ConfiguredItemMinimumVersionIdKey(item));
}

int ConfiguredItemMinimumBuildId(ConfiguredItem item) { return GetInt(ConfiguredItemMinimumBuildIdKey(item)); }

std::string ConfiguredItemVersionBuildId(ConfiguredItem item) {
    return fmt::format("{0}.{1}", ConfiguredItemVersionId(item), ConfiguredItemBuildId(item));
}

std::string ConfiguredItemMinimumVersionBuildId(ConfiguredItem item) {
    return fmt::format("{0}.{1}", ConfiguredItemMinimumVersionId(item), ConfiguredItemMinimumBuildId(item));
}

std::string ConfiguredItemCommitId(ConfiguredItem item) {
    return GetString(fmt::format("client.vantle.{0}.CommitId", EnumName(item)));
}

std::string ConfiguredItemBranchId(ConfiguredItem item) {
    return GetString(fmt::format("client.vantle.{0}.BranchId", EnumName(item)));
}

std::string AppId() { return GetString("client.vantle.app.Id"); }

std::string AppName() { return GetString("client.vantle.app.Name"); }

std::string AppProductName() { return GetString("client.vantle.app.ProductName"); }

std::string AppCompanyName() { return GetString("client.vantle.app.CompanyName"); }

std::string AppEnvId() { return GetString("client.vantle.app.EnvId"); }

std::string AppMilestoneId() { return GetString("client.vantle.app.MilestoneId"); }

std::string AppVersionId() { return ConfiguredItemVersionId(ConfiguredItem::app); }

int AppBuildId() { return ConfiguredItemBuildId(ConfiguredItem::app); }

std::string AppVersionBuildId() { return ConfiguredItemVersionBuildId(ConfiguredItem::app); }

std::string AppCommitId() { return ConfiguredItemCommitId(ConfiguredItem::app); }

std::string AppBranchId() { return ConfiguredItemBranchId(ConfiguredItem::app); }

std::string AppMinimumVersionId() { return ConfiguredItemMinimumVersionId(ConfiguredItem::app); }

int AppMinimumBuildId() { return ConfiguredItemMinimumBuildId(ConfiguredItem::app); }

std::string AppMinimumVersionBuildId() { return ConfiguredItemMinimumVersionBuildId(ConfiguredItem::app); }

BuildConfiguration AppBuildConfiguration() {
    return RequireMember(GetString("client.vantle.app.BuildConfiguration"), BuildConfiguration::Debug,
                         "Could not find enum value for BuildConfiguration with [{0}]");
}

bool AppBuildIsDebug() { return AppBuildConfiguration() == BuildConfiguration::Debug; }

bool AppBuildIsRelease() { return AppBuildConfiguration() == BuildConfiguration::Release; }

bool AppBuildIsProfile() { return AppBuildConfiguration() == BuildConfiguration::Profile; }

StoreId AppStoreId() { return ParseEnum<StoreId>(GetString("client.vantle.app.StoreId")).value_or(StoreId::None); }

TargetPlatform AppBuildTargetPlatform() {
    const std::string name = GetString("client.vantle.app.build.TargetPlatform");
    return ParseEnum<TargetPlatform>(name).value_or(TargetPlatform::None);
}

TargetPlatformSubtarget AppBuildTargetPlatformSubtarget() {
    const std::string name = GetString("client.vantle.app.build.TargetPlatformSubtarget", "");
    return ParseEnum<TargetPlatformSubtarget>(name).value_or(TargetPlatformSubtarget::None);
}

bool AppNeedsBundles() {
    return GameInfo::BuildIsEnabled() ? GameInfo::NeedsBundles()
                                      : PlatformKey("client.vantle.app.{0}.NeedsBundles").Bool();
}

bool AppSceneNeedsIncludeFromEditor() { return GetBool("client.vantle.app.scene.NeedsIncludeFromEditor"); }

TextList AppSceneList() { return GetEnumerable("client.vantle.app.scene.List"); }

bool AppAndroidNeedsAPKExpansionFiles() {
    constexpr char key[] = "client.vantle.app.android.{0}.NeedsAPKExpansionFiles";
    const std::string store = Strings::ToLower(EnumName(AppStoreId()));
    return GetBool(fmt::format(fmt::runtime(key), store), GetBool(fmt::format(fmt::runtime(key), "*")));
}

int AppAndroidBuildVersionCode() { return GetInt("client.vantle.app.android.BuildVersionCode"); }

std::string AppGameId() { return GameInfo::BuildIsEnabled() ? AppName() + "_" + GameInfo::BuildId() : AppName(); }

std::string AppFullLabel() {
    return fmt::format("{0}-{1}+{2}.{3}.{4}.{5}.{6}", AppGameId(), AppVersionId(), AppMilestoneId(), AppBuildId(),
                       AppBranchId(), AppCommitId(), AppEnvId());
}

std::string AppShortLabel() {
    const std::string milestone = AppMilestoneId();
    return fmt::format("{0}{1}+{2}", AppVersionId(), milestone.empty() ? "" : "." + milestone, AppBuildId());
}

bool AppNeedsUpdate() {
    try {
        return Core::VersionUtils::CompareVersion(AppMinimumVersionBuildId(), AppVersionBuildId()) > 0;
    } catch (const std::exception& error) {
        ::Log::Error("BuildInfo.AppNeedsUpdate: Error parsing version info");
        ::Log::Error("BuildInfo.AppNeedsUpdate: [{0}]", error.what());
        return false;
    }
}

bool GameInfo::BuildIsEnabled() { return PlatformKey("client.vantle.app.game.build.{0}.IsEnabled").Bool(); }

std::string GameInfo::BuildId() {
    std::string id = GetString("client.vantle.app.game.build.Id");
    if (id.empty()) {
        throw Error("GameInfo.BuildId may not be null or empty");
    }
    if (id == "None") {
        throw Error("GameInfo.BuildId may not None, check if GameInfo.BuildIsEnabled first");
    }
    return id;
}

TextList GameInfo::BuildIdList() { return GetEnumerable("client.vantle.app.game.build.IdList"); }

std::map<std::string, Json> GameInfo::Dict() { return GameDictionary(BuildId()); }

bool GameInfo::NeedsBundles() { return GameNeedsBundles(BuildId()); }

TextList GameInfo::SceneList() {
    const auto game = Dict();
    const auto entry = game.find("client.vantle.app.game.info.scene.List");
    return entry == game.end() ? TextList{} : ToEnumerable(entry->second);
}

std::optional<std::string> GameInfo::SceneLoadId() {
    constexpr char key[] = "client.vantle.app.game.info.scene.load.Id";
    const auto game = Dict();
    const auto entry = game.find(key);
    if (entry == game.end()) {
        throw Error(fmt::format("GameInfo: key [{0}] was not found", key));
    }
    return entry->second.IsString() ? std::optional(entry->second.AsString()) : std::nullopt;
}

bool GameInfo::HasAnyBundlesToBuild() { return std::ranges::any_of(BuildIdList(), GameNeedsBundles); }

}  // namespace Quarvel::Vantle::BuildTools::BuildInfo

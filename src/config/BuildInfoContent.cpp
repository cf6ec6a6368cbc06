#include "config/BuildInfoContent.h"

#include <array>
#include <filesystem>

#include "config/BuildKeys.h"
#include "engine/base/Log.h"

namespace Quarvel::Vantle::BuildTools::BuildInfo {
namespace {

constexpr char serviceDataKey[] = "service.{0}.{1}.data.{2}.{3}";

std::string_view ServiceText(ServiceId service) {
    constexpr std::array serviceIdDict{"amazon-s3-pull", "quarvel-game-gateway", "quarvel-game-killswitch", "svn"};
    return serviceIdDict.at(static_cast<size_t>(service));
}

std::string FirstConnectId(ServiceId service, ConfiguredItem item) {
    const TextList ids = ServiceConnectIdList(service, item);
    if (ids.empty()) {
        throw Error(fmt::format("Service [{}] has no connection for [{}]", ServiceText(service), EnumName(item)));
    }
    return ids.front();
}

std::string ServiceKey(std::string_view format, ServiceId service, ConfiguredItem item, const ConnectId& connectId,
                       std::string_view dataKey = {}) {
    const std::string connection = connectId ? *connectId : FirstConnectId(service, item);
    return fmt::format(fmt::runtime(format), ServiceText(service), EnumName(item), connection, dataKey);
}

}  // namespace

std::vector<ConfiguredItemStorageId> ConfiguredItemStorageIdList(ConfiguredItem item) {
    const PlatformKey key("client.vantle.{0}.{1}.ConfiguredItemStorageIdOrderList", item);
    return KnownMembers<ConfiguredItemStorageId>(key.List());
}

ConfiguredItemPackageCompressionType ConfiguredItemBuildPackageCompressionType(ConfiguredItem item) {
    const PlatformKey key("client.vantle.{0}.build.{1}.PackageCompressionType", item);
    return RequireMember(key.Text(), ConfiguredItemPackageCompressionType::none,
                         "Enum item [{0}] was not found CompressionType");
}

AssetBundleCompressionType ConfiguredItemBuildAssetBundleCompressionType(ConfiguredItem) {
    const PlatformKey key("client.vantle.{0}.build.{1}.AssetBundleCompressionType", ConfiguredItem::bundle);
    return RequireMember(key.Text(), AssetBundleCompressionType::uncompressed,
                         "Enum item [{0}] was not found AssetBundleCompressionType");
}

std::string ConfiguredItemPackageUseProvider(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.package.{1}.UseProvider", item).Text();
}

std::string ConfiguredItemManifestFileName(ConfiguredItem item) {
    const std::string provider = ConfiguredItemPackageUseProvider(item);
    if (provider == "ContentManager") {
        return fmt::format("{0}.manifest.json.txt", EnumName(item));
    }
    if (provider == "Vantle") {
        return EnumName(item);
    }
    ::Log::Error("ConfiguredIem: [{0}] not supported yet!", provider);
    return {};
}

int AppContentManagerDownloadConcurrentCount() {
    return PlatformKey("client.vantle.app.submodule.quarv-vantle-contentmanager.download.{0}.ConcurrentCount").Int();
}

int AppContentManagerDownloadRetryCount() {
    return PlatformKey("client.vantle.app.submodule.quarv-vantle-contentmanager.download.{0}.RetryCount").Int();
}

bool AppContentManagerDownloadUseDownloadedFileSize() {
    return PlatformKey(
               "client.vantle.app.submodule.quarv-vantle-contentmanager.download.{0}.UseDownloadedFileSizeCheck")
        .Bool();
}

bool AppContentManagerShouldDeleteOutdatedOptionalAssets() {
    return PlatformKey("client.vantle.app.submodule.quarv-vantle-contentmanager.{0}.ShouldDeleteOutdatedOptionalAssets")
        .Bool();
}

TextList ServiceConnectIdList(ServiceId service, ConfiguredItem item) {
    return GetEnumerable(fmt::format("service.{0}.{1}.connect.IdList", ServiceText(service), EnumName(item)));
}

std::string BuildServiceConnectProtocol(ServiceId service, ConfiguredItem item, const ConnectId& connectId) {
    return GetString(ServiceKey("service.{0}.{1}.connect.{2}.Protocol", service, item, connectId));
}

std::string BuildServiceConnectHostId(ServiceId service, ConfiguredItem item, const ConnectId& connectId) {
    return GetString(ServiceKey("service.{0}.{1}.connect.{2}.HostId", service, item, connectId));
}

std::string BuildServiceConnectHostPort(ServiceId service, ConfiguredItem item, const ConnectId& connectId) {
    return GetString(ServiceKey("service.{0}.{1}.connect.{2}.HostPort", service, item, connectId));
}

std::string BuildServiceConnectRootPath(ServiceId service, ConfiguredItem item, const ConnectId& connectId) {
    return GetString(ServiceKey("service.{0}.{1}.connect.{2}.RootPath", service, item, connectId));
}

std::string BuildServiceConnectUrl(ServiceId service, ConfiguredItem item, const ConnectId& connectId) {
    const std::string port = BuildServiceConnectHostPort(service, item, connectId);
    const std::string protocol = BuildServiceConnectProtocol(service, item, connectId);
    const std::string host = BuildServiceConnectHostId(service, item, connectId);
    const std::string path = BuildServiceConnectRootPath(service, item, connectId);
    if (port.empty()) {
        return fmt::format("{0}://{1}{2}", protocol, host, path);
    }
    return fmt::format("{0}://{1}:{2}{3}", protocol, host, port, path);
}

std::string ServiceAppBasedConnectRootUrl(ServiceId service, ConfiguredItem item, const ConnectId& connectId) {
    return BuildServiceConnectUrl(service, item, connectId);
}

std::string ServiceFileBasedConnectRootUrl(ServiceId service, ConfiguredItem item, const ConnectId& connectId) {
    return BuildServiceConnectUrl(service, item, connectId) + "/" + AppName() + "/" +
           AppBuildTargetPlatformSubPath(item);
}

std::string ServiceFileBasedConnectRootManifestUrl(ServiceId service, ConfiguredItem item, const ConnectId& connectId) {
    return ServiceFileBasedConnectRootUrl(service, item, connectId) + "/" + ConfiguredItemManifestFileName(item);
}

std::string ServiceDataValueAsString(ServiceId service, ConfiguredItem item, std::string_view dataKey,
                                     const ConnectId& connectId) {
    return GetString(ServiceKey(serviceDataKey, service, item, connectId, dataKey));
}

bool ServiceDataValueAsBool(ServiceId service, ConfiguredItem item, std::string_view dataKey,
                            const ConnectId& connectId) {
    return GetBool(ServiceKey(serviceDataKey, service, item, connectId, dataKey));
}

TextList ServiceDataValueAsStringEnumerable(ServiceId service, ConfiguredItem item, std::string_view dataKey,
                                            const ConnectId& connectId) {
    return GetEnumerable(ServiceKey(serviceDataKey, service, item, connectId, dataKey));
}

std::string ServiceSVNLocalRootPath() {
    const std::string path = ServiceDataValueAsString(ServiceId::SVN, ConfiguredItem::app, "LocalRootPath");
    return std::filesystem::absolute(path).lexically_normal().string();
}

bool ConfiguredItemPushNeedsBranching(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.push.{1}.NeedsBranching", item).Bool();
}

bool ConfiguredItemPushNeedsPlatformTargetSubtarget(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.push.{1}.NeedsPlatformTargetSubtarget", item).Bool();
}

bool ConfiguredItemPushNeedsActiveVersion(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.push.{1}.NeedsActiveVersion", item).Bool();
}

bool ConfiguredItemPushNeedsVersioning(ConfiguredItem item) {
    return PlatformKey("client.vantle.{0}.push.{1}.NeedsVersioning", item).Bool();
}

std::string AppBuildTargetPlatformSubPath(ConfiguredItem item) {
    std::string path = AppEnvId();
    if (ConfiguredItemPushNeedsBranching(item)) {
        path += "/" + AppBranchId();
    }
    path += fmt::format("/{}/{}", EnumName(item), EnumName(AppBuildTargetPlatform()));
    if (ConfiguredItemPushNeedsPlatformTargetSubtarget(item)) {
        path += fmt::format("/{}", EnumName(AppBuildTargetPlatformSubtarget()));
    }
    const std::string version =
        ConfiguredItemPushNeedsActiveVersion(item) ? "active" : ConfiguredItemVersionBuildId(item);
    if (ConfiguredItemPushNeedsVersioning(item)) {
        path += "/" + version;
    }
    return path;
}

}  // namespace Quarvel::Vantle::BuildTools::BuildInfo

#pragma once

#include "config/BuildInfo.h"

// Where each content item is stored, how it is packed, and which service it comes from.
namespace Quarvel::Vantle::BuildTools::BuildInfo {

/// One of a service's connections; with none given, the first of its list.
using ConnectId = std::optional<std::string>;

/// The storages to search, in order.
std::vector<ConfiguredItemStorageId> ConfiguredItemStorageIdList(ConfiguredItem item);
ConfiguredItemPackageCompressionType ConfiguredItemBuildPackageCompressionType(ConfiguredItem item);
/// One setting serves all items.
AssetBundleCompressionType ConfiguredItemBuildAssetBundleCompressionType(ConfiguredItem);
std::string ConfiguredItemPackageUseProvider(ConfiguredItem item);
/// Empty, with an error logged, for an unknown provider.
std::string ConfiguredItemManifestFileName(ConfiguredItem item);

int AppContentManagerDownloadConcurrentCount();
int AppContentManagerDownloadRetryCount();
bool AppContentManagerDownloadUseDownloadedFileSize();
bool AppContentManagerShouldDeleteOutdatedOptionalAssets();

TextList ServiceConnectIdList(ServiceId service, ConfiguredItem item);
std::string BuildServiceConnectProtocol(ServiceId service, ConfiguredItem item, const ConnectId& connectId = {});
std::string BuildServiceConnectHostId(ServiceId service, ConfiguredItem item, const ConnectId& connectId = {});
std::string BuildServiceConnectHostPort(ServiceId service, ConfiguredItem item, const ConnectId& connectId = {});
std::string BuildServiceConnectRootPath(ServiceId service, ConfiguredItem item, const ConnectId& connectId = {});
std::string BuildServiceConnectUrl(ServiceId service, ConfiguredItem item, const ConnectId& connectId = {});
std::string ServiceAppBasedConnectRootUrl(ServiceId service, ConfiguredItem item, const ConnectId& connectId = {});
std::string ServiceFileBasedConnectRootUrl(ServiceId service, ConfiguredItem item, const ConnectId& connectId = {});
std::string ServiceFileBasedConnectRootManifestUrl(ServiceId service, ConfiguredItem item,
                                                   const ConnectId& connectId = {});
std::string ServiceDataValueAsString(ServiceId service, ConfiguredItem item, std::string_view dataKey,
                                     const ConnectId& connectId = {});
bool ServiceDataValueAsBool(ServiceId service, ConfiguredItem item, std::string_view dataKey,
                            const ConnectId& connectId = {});
TextList ServiceDataValueAsStringEnumerable(ServiceId service, ConfiguredItem item, std::string_view dataKey,
                                            const ConnectId& connectId = {});
std::string ServiceSVNLocalRootPath();

bool ConfiguredItemPushNeedsBranching(ConfiguredItem item);
bool ConfiguredItemPushNeedsPlatformTargetSubtarget(ConfiguredItem item);
bool ConfiguredItemPushNeedsActiveVersion(ConfiguredItem item);
bool ConfiguredItemPushNeedsVersioning(ConfiguredItem item);
/// The item's folder on a service, such as PROD/main/data/Android/ETC2/3.1.0.12.
std::string AppBuildTargetPlatformSubPath(ConfiguredItem item);

}  // namespace Quarvel::Vantle::BuildTools::BuildInfo

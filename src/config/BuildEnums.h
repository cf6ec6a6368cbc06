#pragma once

#include "engine/base/NamedEnum.h"

// The members' names are the texts of "BuildInfo.json", so their case matters.
namespace Quarvel::Vantle::BuildTools {

/// A kind of content with a version, storages and service paths of its own.
NAMED_ENUM(ConfiguredItem, app, bundle, configuration, data, media, server, asset, none);
NAMED_ENUM(ConfiguredItemStorageId, project, resource, streaming, persistent, remote, cache, anywhere,
           onDemandResource);
NAMED_ENUM(ConfiguredItemPackageCompressionType, none, lzf, gzip, bzip);
NAMED_ENUM(AssetBundleCompressionType, uncompressed, lzma, lz4);
NAMED_ENUM(ServiceId, AmazonS3Pull, QuarvelGameGateway, QuarvelGameKillswitch, SVN);

NAMED_ENUM(BuildConfiguration, Debug, Release, Profile);
NAMED_ENUM(StoreId, None, Amazon, GooglePlay, iOS, Samsung, Steam);
NAMED_ENUM(TargetPlatform, None, iOS, tvOS, WebPlayer, Windows, OSX, Linux, Android, Xbox360, XboxOne, PS3, PS4,
           WP8Player);
NAMED_ENUM(TargetPlatformSubtarget, None, Generic, DXT, PVRTC, ATC, ETC, ETC2, ASTC);

}  // namespace Quarvel::Vantle::BuildTools

using Quarvel::Vantle::BuildTools::AssetBundleCompressionType;
using Quarvel::Vantle::BuildTools::ConfiguredItem;
using Quarvel::Vantle::BuildTools::ConfiguredItemPackageCompressionType;
using Quarvel::Vantle::BuildTools::ConfiguredItemStorageId;
using Quarvel::Vantle::BuildTools::ServiceId;

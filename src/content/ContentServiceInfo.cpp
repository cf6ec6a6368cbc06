/*
 * Derives a service's identifier, addresses and manifest name from its two enum values.
 */
#include "content/ContentServiceInfo.h"

#include "config/BuildInfoContent.h"

namespace Quarvel::ContentManager {

std::string ContentServiceInfo::Id() const { return EnumName(serviceId) + '-' + EnumName(configuredItem); }

std::string ContentServiceInfo::RootUrl() const {
    return BuildInfo::ServiceFileBasedConnectRootUrl(serviceId, configuredItem);
}

std::string ContentServiceInfo::ManifestUrl() const {
    return BuildInfo::ServiceFileBasedConnectRootManifestUrl(serviceId, configuredItem);
}

std::string ContentServiceInfo::ManifestFileName() const {
    const std::string url = ManifestUrl();
    // With no slash in the URL, `npos + 1` wraps to 0 and the whole string is returned.
    return url.substr(url.rfind('/') + 1);
}

}  // namespace Quarvel::ContentManager

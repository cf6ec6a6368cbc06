#pragma once

#include <string>

#include "config/BuildEnums.h"

namespace Quarvel::ContentManager {

/// One kind of content, as served by one service.
struct ContentServiceInfo {
    std::string Id() const;
    std::string RootUrl() const;
    std::string ManifestUrl() const;
    std::string ManifestFileName() const;

    auto operator<=>(const ContentServiceInfo&) const = default;

    ServiceId serviceId;
    ConfiguredItem configuredItem;
};

}  // namespace Quarvel::ContentManager

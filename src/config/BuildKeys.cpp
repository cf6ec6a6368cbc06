/*
 * Builds, for a key format, the general key with "default" and the specific key with the target
 * platform's lower-case name.
 */
#include "config/BuildKeys.h"

#include "config/BuildInfo.h"
#include "engine/base/Strings.h"

namespace Quarvel::Vantle::BuildTools::BuildInfo {
namespace {

std::string PlatformWord() { return Strings::ToLower(EnumName(AppBuildTargetPlatform())); }

}  // namespace

// For a format "icon.{0}", `general` is "icon.default", while `specific` ends in the platform
// word.
PlatformKey::PlatformKey(std::string_view format)
    : general(fmt::format(fmt::runtime(format), regionId)),
      specific(fmt::format(fmt::runtime(format), PlatformWord())) {}

PlatformKey::PlatformKey(std::string_view format, ConfiguredItem item, std::string_view detail)
    : general(fmt::format(fmt::runtime(format), EnumName(item), regionId, detail)),
      specific(fmt::format(fmt::runtime(format), EnumName(item), PlatformWord(), detail)) {}

}  // namespace Quarvel::Vantle::BuildTools::BuildInfo

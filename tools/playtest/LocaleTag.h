#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/Device.h"

/// Reads a device's language and country as "fr-FR", "es_MX" or "es-419", or a bare language such as "fr", which a
/// phone with no country set answers with an empty country.
std::optional<DeviceLocale> ParseLocaleTag(std::string_view text);

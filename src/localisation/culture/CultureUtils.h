#pragma once

#include "localisation/culture/CultureResolver.h"
#include "localisation/culture/SystemLanguage.h"

/// What the device is set to.
namespace Quarvel::Localization::Culture::CultureUtils {

std::string GetNativeLanguageString();
std::string GetNativeCountryString();
LanguageCode GetLanguageCode();
CountryCode GetCountryCode();
/// As the device reports it, or as the resolver makes of that.
CultureDefinition GetDeviceCulture(const CultureResolver* resolver = nullptr);
/// Tells the two scripts of Chinese apart by the country.
SystemLanguage GetSystemLanguage();

}  // namespace Quarvel::Localization::Culture::CultureUtils

namespace CultureUtils = Quarvel::Localization::Culture::CultureUtils;

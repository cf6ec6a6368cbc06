/*
 * Keeps a map from language to the countries offered for it and resolves a preferred culture in
 * two steps. The language must be in the map; the country is then left to that language's
 * CountryCodeResolver, which can fall back to another.
 */
#include "localisation/culture/CultureResolver.h"

#include <algorithm>

namespace Quarvel::Localization::Culture {

bool CultureResolver::IsExactCultureSupported(CultureDefinition culture) const {
    const auto entry = supportedCulturesMap.find(culture.Language());
    return entry != supportedCulturesMap.end() && entry->second.Supports(culture.Country());
}

void CultureResolver::AddSupportedCulture(CultureDefinition culture) {
    const auto entry = supportedCulturesMap.try_emplace(culture.Language(), culture.Country()).first;
    entry->second.AddSupportedCountryCode(culture.Country());
}

void CultureResolver::RemoveSupportedCulture(CultureDefinition culture) {
    const auto entry = supportedCulturesMap.find(culture.Language());
    if (entry == supportedCulturesMap.end()) {
        return;
    }
    entry->second.RemoveSupportedCountryCode(culture.Country());
    // A language whose list has become empty leaves the map, as ResolveCulture would otherwise
    // still answer it with a fallback country.
    if (entry->second.supportedCountryCodes.empty()) {
        supportedCulturesMap.erase(entry);
    }
}

CultureDefinition CultureResolver::ResolveCulture(CultureDefinition preferred) const {
    const auto entry = supportedCulturesMap.find(preferred.Language());
    if (entry == supportedCulturesMap.end()) {
        return CultureDefinition::UnknownCulture;
    }
    return {preferred.Language(), entry->second.ResolveCountryCode(preferred.Country())};
}

}  // namespace Quarvel::Localization::Culture

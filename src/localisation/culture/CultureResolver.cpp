#include "localisation/culture/CultureResolver.h"

#include <algorithm>

namespace Quarvel::Localization::Culture {

using CountryCodeExtensions::IsEuropean;

CountryCodeResolver::CountryCodeResolver(CountryCode supported, CountryCode supportedEuropean)
    : CountryCodeResolver(supported, supportedEuropean, {supported, supportedEuropean}) {}

CountryCodeResolver::CountryCodeResolver(CountryCode defaultCode, CountryCode europeanFallback,
                                         std::vector<CountryCode> supported)
    : defaultCountryCode(defaultCode),
      europeanFallbackCountryCode(europeanFallback),
      supportedCountryCodes(std::move(supported)) {}

void CountryCodeResolver::AddSupportedCountryCode(CountryCode code) {
    if (!Supports(code)) {
        supportedCountryCodes.push_back(code);
    }
}

void CountryCodeResolver::RemoveSupportedCountryCode(CountryCode code) {
    if (Supports(code)) {
        supportedCountryCodes.erase(std::ranges::find(supportedCountryCodes, code));
    }
}

bool CountryCodeResolver::Supports(CountryCode code) const {
    return std::ranges::find(supportedCountryCodes, code) != supportedCountryCodes.end();
}

CountryCode CountryCodeResolver::ResolveCountryCode(CountryCode requested) const {
    if (Supports(requested)) {
        return requested;
    }
    return IsEuropean(requested) ? europeanFallbackCountryCode : defaultCountryCode;
}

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

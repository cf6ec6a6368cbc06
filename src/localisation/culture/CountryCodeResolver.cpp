/*
 * Decides which country stands in for a requested one within a single language. A country on the
 * supported list is answered as it is; any other gets one of two fallbacks, chosen by whether it
 * is European.
 */
#include "localisation/culture/CountryCodeResolver.h"

#include <algorithm>

namespace Quarvel::Localization::Culture {

using CountryCodeExtensions::IsEuropean;

// Both fallbacks also form the supported list, so equal codes appear in it twice.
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
    // The fallbacks are fields apart from the list. With US as default and GB for Europe, FR gives
    // GB and BR gives US.
    return IsEuropean(requested) ? europeanFallbackCountryCode : defaultCountryCode;
}

}  // namespace Quarvel::Localization::Culture

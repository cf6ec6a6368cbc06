#pragma once

#include <vector>

#include "localisation/culture/CultureDefinition.h"

namespace Quarvel::Localization::Culture {

/// The countries that one language is offered for, and what stands in for the others.
struct CountryCodeResolver {
    explicit CountryCodeResolver(CountryCode code) : CountryCodeResolver(code, code) {}
    CountryCodeResolver(CountryCode supported, CountryCode supportedEuropean);
    CountryCodeResolver(CountryCode defaultCode, CountryCode europeanFallback, std::vector<CountryCode> supported);

    void AddSupportedCountryCode(CountryCode code);
    /// Removes one occurrence; the list may hold a code twice.
    void RemoveSupportedCountryCode(CountryCode code);
    bool Supports(CountryCode code) const;
    CountryCode ResolveCountryCode(CountryCode requested) const;

    CountryCode defaultCountryCode;
    CountryCode europeanFallbackCountryCode;
    std::vector<CountryCode> supportedCountryCodes;
};

}  // namespace Quarvel::Localization::Culture

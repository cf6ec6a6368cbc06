/*
 * Extends the base lookup with a last resort: when the preferred language is not in the map, the
 * default language is answered with a country suited to the requester. The shorter constructors
 * end in the one that takes a map, with the supported language also serving as the default.
 */
#include "localisation/culture/DefaultCountryCodeResolver.h"

#include <algorithm>

namespace Quarvel::Localization::Culture {

using CountryCodeExtensions::IsEuropean;
using LanguageCodeVantleExtensions::GetDefaultCountryCode;

// For en with the European variant the fallbacks are US and GB; without it both are US.
DefaultCountryCodeResolver::DefaultCountryCodeResolver(LanguageCode supportedLanguage, bool supportsEuropeanVariant)
    : DefaultCountryCodeResolver(
          supportedLanguage, CountryCodeResolver(GetDefaultCountryCode(supportedLanguage, false),
                                                 GetDefaultCountryCode(supportedLanguage, supportsEuropeanVariant))) {}

DefaultCountryCodeResolver::DefaultCountryCodeResolver(LanguageCode supportedLanguage,
                                                       const CountryCodeResolver& countryCodeResolver)
    : DefaultCountryCodeResolver(supportedLanguage, CultureMap{{supportedLanguage, countryCodeResolver}}) {}

DefaultCountryCodeResolver::DefaultCountryCodeResolver(LanguageCode defaultLanguage, CultureMap map)
    : CultureResolver(std::move(map)), defaultLanguage(defaultLanguage) {}

CultureDefinition DefaultCountryCodeResolver::ResolveCulture(CultureDefinition preferred) const {
    // The qualified call runs the base version; an unqualified one would call this override again
    // without end.
    const CultureDefinition supported = CultureResolver::ResolveCulture(preferred);
    if (supported != CultureDefinition::UnknownCulture) {
        return supported;
    }
    // Only the preferred country still matters here. With en as the default and sv unsupported,
    // sv-SE becomes en-GB, because SE is European.
    return {defaultLanguage, GetDefaultCountryCode(defaultLanguage, IsEuropean(preferred.Country()))};
}

}  // namespace Quarvel::Localization::Culture

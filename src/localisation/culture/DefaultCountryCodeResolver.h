/*
 * Declares a resolver that pairs the inherited map with a default language for requests the map
 * cannot meet.
 */
#pragma once

#include "localisation/culture/CultureResolver.h"

namespace Quarvel::Localization::Culture {

/// A resolver that answers an unsupported language with a default one.
class DefaultCountryCodeResolver : public CultureResolver {
public:
    DefaultCountryCodeResolver(LanguageCode supportedLanguage, bool supportsEuropeanVariant);
    DefaultCountryCodeResolver(LanguageCode supportedLanguage, const CountryCodeResolver& countryCodeResolver);
    // The default language need not be a key of the map, since its country is then taken from
    // GetDefaultCountryCode.
    DefaultCountryCodeResolver(LanguageCode defaultLanguage, CultureMap map);

    LanguageCode DefaultLanguage() const { return defaultLanguage; }
    CultureDefinition ResolveCulture(CultureDefinition preferred) const override;

private:
    // Unaffected when SetSupportedCulturesMap replaces the map.
    LanguageCode defaultLanguage;
};

}  // namespace Quarvel::Localization::Culture

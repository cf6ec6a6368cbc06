/*
 * Holds the supported cultures by language and lets derived classes change how a preferred culture
 * is resolved. The map is filled by the constructor, replaced as a whole or edited culture by
 * culture, and later resolutions use its current state.
 */
#pragma once

#include <map>
#include <vector>

#include "localisation/culture/CountryCodeResolver.h"
#include "localisation/culture/CultureDefinition.h"

namespace Quarvel::Localization::Culture {

/// Finds the supported culture that is nearest to a preferred one.
class CultureResolver {
public:
    using CultureMap = std::map<LanguageCode, CountryCodeResolver>;

    // Virtual so that a derived resolver can be destroyed through a pointer to this class.
    virtual ~CultureResolver() = default;

    const CultureMap& SupportedCulturesMap() const { return supportedCulturesMap; }
    // Replaces the map entirely; cultures added before remain only if the new map holds them.
    void SetSupportedCulturesMap(CultureMap map) { supportedCulturesMap = std::move(map); }

    bool IsExactCultureSupported(CultureDefinition culture) const;
    void AddSupportedCulture(LanguageCode language, CountryCode country) { AddSupportedCulture({language, country}); }
    void AddSupportedCulture(CultureDefinition culture);
    void RemoveSupportedCulture(CultureDefinition culture);

    /// `UnknownCulture` when the language is not supported.
    virtual CultureDefinition ResolveCulture(CultureDefinition preferred) const;

protected:
    // Protected, so that only derived classes can supply the initial map.
    explicit CultureResolver(CultureMap map) : supportedCulturesMap(std::move(map)) {}

private:
    CultureMap supportedCulturesMap;
};

}  // namespace Quarvel::Localization::Culture

#pragma once

#include <compare>

#include "localisation/culture/CultureCodes.h"

namespace Quarvel::Localization::Culture {

/// A language and a country, named like "en-US" or "zh-HANS-CN".
class CultureDefinition {
public:
    /// und-XX.
    static const CultureDefinition UnknownCulture;

    constexpr CultureDefinition() = default;
    constexpr CultureDefinition(LanguageCode language, CountryCode country) : language(language), country(country) {}
    explicit CultureDefinition(std::string_view cultureString);

    static std::string GetName(LanguageCode language, CountryCode country);
    /// Reads "en-US", "enUS", "zh-Hans-CN" or "pt_BR.UTF-8", and answers what follows the country.
    static std::string FilterCultureOutOfString(std::string_view text, LanguageCode& language, CountryCode& country);

    LanguageCode Language() const { return language; }
    CountryCode Country() const { return country; }
    std::string Name() const { return GetName(language, country); }

    auto operator<=>(const CultureDefinition&) const = default;

private:
    LanguageCode language = LanguageCode::und;
    CountryCode country = CountryCode::XX;
};

}  // namespace Quarvel::Localization::Culture

using Quarvel::Localization::Culture::CountryCode;
using Quarvel::Localization::Culture::CultureDefinition;
using Quarvel::Localization::Culture::LanguageCode;

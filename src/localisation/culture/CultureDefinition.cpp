/*
 * Builds culture names and takes them apart again. Parsing first handles the compact four-letter
 * form, then brings the separators to one kind and reads language, optional Chinese script and
 * country in that order. Whatever is left over goes back to the caller.
 */
#include "localisation/culture/CultureDefinition.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace Quarvel::Localization::Culture {

// The constexpr constructor initializes this before any dynamic initialization, so static objects
// elsewhere can use it.
const CultureDefinition CultureDefinition::UnknownCulture;

CultureDefinition::CultureDefinition(std::string_view cultureString) {
    FilterCultureOutOfString(cultureString, language, country);
}

std::string CultureDefinition::GetName(LanguageCode language, CountryCode country) {
    return fmt::format("{0}-{1}", LanguageCodeVantleExtensions::ToISOString(language), CodeName(country));
}

std::string CultureDefinition::FilterCultureOutOfString(std::string_view text, LanguageCode& language,
                                                        CountryCode& country) {
    // Both results are reset first, so an empty text yields und-XX and not the caller's old
    // values.
    language = LanguageCode::und;
    country = CountryCode::XX;
    if (text.empty()) {
        return {};
    }
    // Four characters are read as two codes without a separator: "enUS" gives en and US.
    if (text.size() == 4) {
        language = LanguageCodeUtils::FromString(text.substr(0, 2));
        country = CountryCodeUtils::FromString(text.substr(2));
        return {};
    }

    std::string tag(text);
    std::ranges::replace_if(
        tag, [](char letter) { return letter == '.' || letter == '_'; }, '-');
    const auto parts = Strings::Split(tag, '-');
    language = LanguageCodeUtils::FromString(parts[0]);
    size_t next = 1;
    if (parts.size() > 1 && parts[0] == "zh") {
        // In "zh-Hans-CN" the second part names a script and is used up. In "zh-CN" the lookup of
        // "zh_CN" fails, so CN is left to be read as the country.
        const LanguageCode withScript = LanguageCodeUtils::FromString(fmt::format("zh_{}", parts[1]));
        if (withScript != LanguageCode::und) {
            language = withScript;
            ++next;
        }
    }
    if (next < parts.size()) {
        country = CountryCodeUtils::FromString(parts[next++]);
    }
    std::string remainder;
    for (; next < parts.size(); ++next) {
        // The parts are joined without separators: "pt_BR.UTF-8" leaves "UTF" and "8", which gives
        // "UTF8".
        remainder += parts[next];
    }
    return remainder;
}

}  // namespace Quarvel::Localization::Culture

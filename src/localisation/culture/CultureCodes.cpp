/*
 * Turns language and country codes into text and back through two name tables, in which a code's
 * position is its numeric value. CodeName indexes a table, while the FromString functions search
 * it through EnumUtils, which also accepts a plain number. The rest answers from short fixed
 * lists: the country a language takes by default, and the countries that count as European. The
 * country resolvers choose their fallbacks by those answers.
 */
#include "localisation/culture/CultureCodes.h"

#include <algorithm>

#include "localisation/culture/EnumUtils.h"

namespace Quarvel::Localization::Culture {
namespace {

// clang-format off
constexpr std::string_view languageNames[] = {
    "und", "af", "am", "ar", "arn", "as", "az", "ba", "be", "bg", "bn", "bo", "br", "bs", "ca", "co", "cs", "cy",
    "da", "de", "dsb", "dv", "el", "en", "es", "et", "eu", "fa", "fi", "fil", "fo", "fr", "fy", "ga", "gd", "gl",
    "gsw", "gu", "ha", "he", "hi", "hr", "hsb", "hu", "hy", "id", "ig", "ii", "is", "it", "iu", "ja", "ka", "kk",
    "kl", "km", "kn", "ko", "kok", "ky", "lb", "lo", "lt", "lv", "mi", "mk", "ml", "mn", "moh", "mr", "ms", "mt",
    "nb", "ne", "nl", "nn", "nso", "oc", "or", "pa", "pl", "prs", "ps", "pt", "qut", "rm", "ro", "ru", "rw", "sa",
    "sah", "se", "si", "sk", "sl", "sma", "smj", "smn", "sms", "sq", "sr", "sv", "sw", "syr", "ta", "te", "tg",
    "th", "tk", "tn", "tr", "tt", "tzm", "ug", "uk", "ur", "uz", "vi", "wo", "xh", "yo", "zh", "zh_HANS", "zh_HANT",
    "zu"
};
// Must keep the order of CountryCode, because names are found by position: XX is 0, AE is 1.
constexpr std::string_view countryNames[] = {
    "XX", "AE", "AF", "AL", "AM", "AR", "AT", "AU", "AZ", "BA", "BD", "BE", "BG", "BH", "BN", "BO", "BR", "BY",
    "BZ", "CA", "CH", "CL", "CN", "CO", "CR", "CS", "CY", "CZ", "DE", "DK", "DO", "DZ", "EC", "EE", "EG", "ES",
    "ET", "FI", "FO", "FR", "GB", "GE", "GL", "GR", "GT", "HK", "HN", "HR", "HU", "ID", "IE", "IL", "IN", "IQ",
    "IR", "IS", "IT", "JM", "JO", "JP", "KE", "KG", "KH", "KR", "KW", "KZ", "LA", "LB", "LI", "LK", "LT", "LU",
    "LV", "LY", "MA", "MC", "ME", "MK", "MN", "MO", "MT", "MV", "MX", "MY", "NG", "NI", "NL", "NO", "NP", "NZ",
    "OM", "PA", "PE", "PH", "PK", "PL", "PR", "PT", "PY", "QA", "RO", "RS", "RU", "RW", "SA", "SE", "SI", "SK",
    "SN", "SV", "SY", "TH", "TJ", "TM", "TN", "TR", "TT", "TW", "UA", "US", "UY", "UZ", "VE", "VN", "YE", "ZA", "ZW"
};
// clang-format on
static_assert(std::size(languageNames) == static_cast<size_t>(LanguageCode::zu) + 1);
// The last member's value plus one is the number of members, so a name added on one side only
// stops the build. Two names in swapped order would still pass.
static_assert(std::size(countryNames) == static_cast<size_t>(CountryCode::ZW) + 1);

// Values beyond the table can occur because parsing keeps plain numbers: country 419 comes out as
// "419", while 1 comes out as "AE".
std::string NameOrNumber(std::span<const std::string_view> names, size_t value) {
    return value < names.size() ? std::string(names[value]) : std::to_string(value);
}

}  // namespace

std::string CodeName(LanguageCode language) { return NameOrNumber(languageNames, static_cast<size_t>(language)); }

std::string CodeName(CountryCode country) { return NameOrNumber(countryNames, static_cast<size_t>(country)); }

LanguageCode LanguageCodeUtils::FromString(std::string_view text) {
    std::string name(text);
    // The table spells scripts with an underscore, so "zh-Hans" is searched as "zh_Hans" and
    // matches "zh_HANS" once case is ignored.
    std::ranges::replace(name, '-', '_');
    LanguageCode language{};
    // The success flag can be dropped, since a failed parse writes the first member, which is
    // `und`.
    Utils::EnumUtils::TryParse(languageNames, name, true, language);
    return language;
}

CountryCode CountryCodeUtils::FromString(std::string_view text) {
    CountryCode country{};
    Utils::EnumUtils::TryParse(countryNames, text, true, country);
    return country;
}

std::string LanguageCodeVantleExtensions::ToISOString(LanguageCode language) {
    std::string name = CodeName(language);
    // Undoes the underscore of the table, so zh_HANS becomes "zh-HANS" with its capitals kept.
    std::ranges::replace(name, '_', '-');
    return name;
}

CountryCode LanguageCodeVantleExtensions::GetDefaultCountryCode(LanguageCode language, bool isEuropean) {
    using enum LanguageCode;
    using enum CountryCode;
    // A language with its default country for European requests and for all others.
    struct Row {
        LanguageCode language;
        CountryCode european;
        CountryCode otherwise;
    };
    static constexpr Row rows[] = {{de, DE, DE}, {en, GB, US},      {es, ES, AR},     {fr, FR, CA}, {it, IT, IT},
                                   {ja, JP, JP}, {ko, KR, KR},      {pt, PT, BR},     {ru, RU, RU}, {tr, TR, TR},
                                   {zh, CN, CN}, {zh_HANS, CN, CN}, {zh_HANT, CN, CN}};
    const auto row = std::ranges::find(rows, language, &Row::language);
    // A language without a row, such as sv, has no default country and gives XX.
    if (row == std::end(rows)) {
        return XX;
    }
    // For en this gives GB when European and US otherwise; for de both columns hold DE.
    return isEuropean ? row->european : row->otherwise;
}

bool CountryCodeExtensions::IsEuropean(CountryCode country) {
    using enum CountryCode;
    // Membership of this list is the whole test, so CH and NO count as not European and take the
    // other fallback.
    static constexpr CountryCode european[] = {AT, BE, BG, CY, CZ, DE, DK, EE, ES, FI, FR, GB, GR, HR,
                                               HU, IE, IT, LT, LU, LV, MT, NL, PL, PT, RO, SE, SI, SK};
    return std::ranges::find(european, country) != std::end(european);
}

}  // namespace Quarvel::Localization::Culture

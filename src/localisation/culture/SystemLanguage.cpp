/*
 * Translates between the device's languages and language codes with one table that is searched
 * from either side. Both searches take the first match, so the order of the rows decides wherever
 * a value occurs twice. A failed search has a different answer in each direction: English for a
 * language, Unknown for a code.
 */
#include "localisation/culture/SystemLanguage.h"

#include <algorithm>

namespace Quarvel::Localization::Culture::SystemLanguageUtils {
namespace {

using enum SystemLanguage;
using enum LanguageCode;

struct Pair {
    SystemLanguage language;
    LanguageCode code;
};

// Norwegian has two rows, and nb must stay ahead of nn: Norwegian then gives nb, while both codes
// still give Norwegian.
constexpr Pair pairs[] = {
    {Afrikaans, af},
    {Arabic, ar},
    {Basque, eu},
    {Belarusian, be},
    {Bulgarian, bg},
    {Catalan, ca},
    {Chinese, zh},
    {ChineseSimplified, zh_HANS},
    {ChineseTraditional, zh_HANT},
    {Czech, cs},
    {Danish, da},
    {Dutch, nl},
    {English, en},
    {Estonian, et},
    {Faroese, fo},
    {Finnish, fi},
    {French, fr},
    {German, de},
    {Greek, el},
    {Hebrew, he},
    {Icelandic, is},
    {Indonesian, id},
    {Italian, it},
    {Japanese, ja},
    {Korean, ko},
    {Latvian, lv},
    {Lithuanian, lt},
    {Norwegian, nb},
    {Polish, pl},
    {Portuguese, pt},
    {Romanian, ro},
    {Russian, ru},
    {SerboCroatian, hr},
    {Slovak, sk},
    {Slovenian, sl},
    {Spanish, es},
    {Swedish, sv},
    {Thai, th},
    {Turkish, tr},
    {Ukrainian, uk},
    {Vietnamese, vi},
    {Hungarian, hu},
    {Norwegian, nn},
};

}  // namespace

LanguageCode FromSystemLanguage(SystemLanguage language) {
    const auto pair = std::ranges::find(pairs, language, &Pair::language);
    // Unknown has no row, so it ends up here as en.
    return pair == std::end(pairs) ? en : pair->code;
}

SystemLanguage FromLanguageCode(LanguageCode code) {
    const auto pair = std::ranges::find(pairs, code, &Pair::code);
    // Codes without a row give Unknown; sr is one, as SerboCroatian is paired with hr alone.
    return pair == std::end(pairs) ? Unknown : pair->language;
}

}  // namespace Quarvel::Localization::Culture::SystemLanguageUtils

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Quarvel::Localization::Culture {

// clang-format off
/// Mostly ISO 639. `und` is an undetermined language, and `or_` is Odia, whose code is a keyword.
enum class LanguageCode : uint16_t {
    und, af, am, ar, arn, as, az, ba, be, bg, bn, bo, br, bs, ca, co, cs, cy, da, de, dsb, dv, el, en, es, et, eu,
    fa, fi, fil, fo, fr, fy, ga, gd, gl, gsw, gu, ha, he, hi, hr, hsb, hu, hy, id, ig, ii, is, it, iu, ja, ka, kk,
    kl, km, kn, ko, kok, ky, lb, lo, lt, lv, mi, mk, ml, mn, moh, mr, ms, mt, nb, ne, nl, nn, nso, oc, or_, pa, pl,
    prs, ps, pt, qut, rm, ro, ru, rw, sa, sah, se, si, sk, sl, sma, smj, smn, sms, sq, sr, sv, sw, syr, ta, te, tg,
    th, tk, tn, tr, tt, tzm, ug, uk, ur, uz, vi, wo, xh, yo, zh, zh_HANS, zh_HANT, zu
};

/// ISO 3166-1. `XX` is no country; a numeric region such as 419 is kept as that value.
enum class CountryCode : uint16_t {
    XX, AE, AF, AL, AM, AR, AT, AU, AZ, BA, BD, BE, BG, BH, BN, BO, BR, BY, BZ, CA, CH, CL, CN, CO, CR, CS, CY, CZ,
    DE, DK, DO, DZ, EC, EE, EG, ES, ET, FI, FO, FR, GB, GE, GL, GR, GT, HK, HN, HR, HU, ID, IE, IL, IN, IQ, IR, IS,
    IT, JM, JO, JP, KE, KG, KH, KR, KW, KZ, LA, LB, LI, LK, LT, LU, LV, LY, MA, MC, ME, MK, MN, MO, MT, MV, MX, MY,
    NG, NI, NL, NO, NP, NZ, OM, PA, PE, PH, PK, PL, PR, PT, PY, QA, RO, RS, RU, RW, SA, SE, SI, SK, SN, SV, SY, TH,
    TJ, TM, TN, TR, TT, TW, UA, US, UY, UZ, VE, VN, YE, ZA, ZW
};
// clang-format on

/// The member's name, or the number of a value that has none.
std::string CodeName(LanguageCode language);
std::string CodeName(CountryCode country);

namespace LanguageCodeUtils {
/// Ignores case; `und` for an unknown text.
LanguageCode FromString(std::string_view text);
}  // namespace LanguageCodeUtils

namespace CountryCodeUtils {
/// Ignores case; `XX` for an unknown text.
CountryCode FromString(std::string_view text);
}  // namespace CountryCodeUtils

namespace LanguageCodeVantleExtensions {
std::string ToISOString(LanguageCode language);
CountryCode GetDefaultCountryCode(LanguageCode language, bool isEuropean);
}  // namespace LanguageCodeVantleExtensions

namespace CountryCodeExtensions {
bool IsEuropean(CountryCode country);
}  // namespace CountryCodeExtensions

}  // namespace Quarvel::Localization::Culture

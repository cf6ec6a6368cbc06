/*
 * Reads the device's locale and turns it into the codes used here. The texts are fetched and
 * parsed anew on every call, with nothing cached, so a later call follows what the device then
 * reports.
 */
#include "localisation/culture/CultureUtils.h"

#include "engine/platform/Device.h"

namespace Quarvel::Localization::Culture::CultureUtils {

std::string GetNativeLanguageString() { return Device::Current().Locale().language; }

std::string GetNativeCountryString() { return Device::Current().Locale().country; }

LanguageCode GetLanguageCode() { return LanguageCodeUtils::FromString(GetNativeLanguageString()); }

CountryCode GetCountryCode() { return CountryCodeUtils::FromString(GetNativeCountryString()); }

CultureDefinition GetDeviceCulture(const CultureResolver* resolver) {
    const CultureDefinition device(GetLanguageCode(), GetCountryCode());
    return resolver ? resolver->ResolveCulture(device) : device;
}

SystemLanguage GetSystemLanguage() {
    // Languages other than plain zh go straight through the table, including zh_HANS and zh_HANT,
    // which already name their script.
    if (GetLanguageCode() != LanguageCode::zh) return SystemLanguageUtils::FromLanguageCode(GetLanguageCode());
    const CountryCode country = GetCountryCode();
    // Plain zh leaves the script open, so the country settles it: TW, HK and MO mean traditional,
    // and any other, even an unknown XX, means simplified.
    const bool isTraditional = country == CountryCode::TW || country == CountryCode::HK || country == CountryCode::MO;
    return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

}  // namespace Quarvel::Localization::Culture::CultureUtils

/*
 * Owns the one utilities object behind the header's wrappers, and derives the build check and the
 * game's culture from it. The device's locale code goes through `SupportedCultureFor` into
 * `ChosenCulture`, which the world state holds for later calls.
 */
#include "services/platform/PlatformUtilsManager.h"

#include "config/GameConstants.h"
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "services/platform/AndroidPlatformUtils.h"

namespace PlatformUtilsManager {
namespace {

constexpr std::array<std::string_view, 9> SupportedCultures{"de-DE", "en-US", "es-ES", "fr-FR", "id-ID",
                                                            "it-IT", "ja-JP", "pt-pt", "ru-RU"};
// The place of "en-US" in the list above, so it has to follow when the list is reordered.
constexpr int DefaultCultureIdx = 1;

std::string_view SupportedCultureFor(std::string_view localeCode) {
    // Cuts the code at its first underscore or hyphen, so the region does not count: "pt_BR" gives
    // "pt", which finds "pt-pt".
    const std::string_view language = localeCode.substr(0, localeCode.find_first_of("_-"));
    for (const std::string_view culture : SupportedCultures) {
        if (culture.starts_with(language)) return culture;
    }
    return SupportedCultures[DefaultCultureIdx];
}

struct ChosenCulture {
    // Members are initialised before the constructor's body runs, so `culture` is ready to be
    // logged.
    ChosenCulture() { Log::Info("[PlatformUtilsManager] Using culture {}", culture.Name()); }

    CultureDefinition culture{SupportedCultureFor(PlatformUtils().CurrentCultureCode())};
};

}  // namespace

const IPlatformUtils& PlatformUtils() {
    static const AndroidPlatformUtils platformUtils;
    return platformUtils;
}

bool IsKalvoriBuild() { return Strings::Contains(GetBundleID(), "com.kalvori") && GameConstants::IsProduction(); }

CultureDefinition CurrentCulture() { return WorldState<ChosenCulture>().culture; }

}  // namespace PlatformUtilsManager

int AndroidConstants::GetAndroidApiLevel() { return Device::Current().ApiLevel(); }

int AndroidConstants::GetAlertDialogTheme() {
    constexpr int lastLevelOfOldTheme = 20;
    constexpr int oldTheme = 3;
    constexpr int newTheme = 16974394;
    return GetAndroidApiLevel() <= lastLevelOfOldTheme ? oldTheme : newTheme;
}

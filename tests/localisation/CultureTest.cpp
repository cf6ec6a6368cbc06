#include "engine/platform/RecordingDevice.h"
#include "localisation/QuillaryLocalizationManager.h"
#include "localisation/culture/CultureResolver.h"
#include "localisation/culture/DefaultCountryCodeResolver.h"
#include "support/WorldTest.h"

namespace {

using CultureTest = WorldTest;

TEST_F(CultureTest, NamesAreReadInEveryCommonSpelling) {
    // A missing region becomes XX, an encoding suffix is dropped, and text that cannot be read as
    // a culture gives und-XX.
    const std::pair<const char*, const char*> cases[] = {
        {"en-US", "en-US"},         {"en", "en-XX"},
        {"enUS", "en-US"},          {"zh-Hans-CN", "zh-HANS-CN"},
        {"zh-TW", "zh-TW"},         {"zh-Hant", "zh-HANT-XX"},
        {"pt_BR.UTF-8", "pt-BR"},   {"es-419", "es-419"},
        {"or-IN", "or-IN"},         {"", "und-XX"},
        {"elvish-99999", "und-XX"},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(CultureDefinition(text).Name(), name) << text;
}

TEST_F(CultureTest, AnUnsupportedLanguageFallsBackByContinent) {
    Quarvel::Localization::Culture::DefaultCountryCodeResolver resolver(LanguageCode::en, false);
    EXPECT_EQ(resolver.ResolveCulture(CultureDefinition("fr-FR")).Name(), "en-GB");
    EXPECT_EQ(resolver.ResolveCulture(CultureDefinition("fr-CA")).Name(), "en-US");
    // The country does not carry over here: en-GB ends at en-US, although fr-FR was sent to en-GB.
    EXPECT_EQ(resolver.ResolveCulture(CultureDefinition("en-GB")).Name(), "en-US");
}

TEST_F(CultureTest, TheGameChoosesFromWhatTheDeviceReports) {
    // The code joins the culture chosen for the game and that of the device. For sv and SE this is
    // en-GB_sv-SE; an unknown language counts as English.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"fr", "CA", "fr-FR_fr-CA"}, {"sv", "SE", "en-GB_sv-SE"},           {"es-419", "MX", "es-ES_es-MX"},
        {"??", "FR", "en-US_en-FR"}, {"zh", "TW", "zh-HANT-CN_zh-HANT-TW"}, {"zh", "CN", "zh-HANS-CN_zh-HANS-CN"},
    };
    for (const auto& [language, country, langCode] : cases) {
        Restart();
        RecordingDevice::Current().locale = {language, country};
        EXPECT_EQ(QuillaryLocalizationManager::Instance()->LangCode(), langCode);
    }
}

}  // namespace

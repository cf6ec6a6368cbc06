/*
 * Sets up the game's texts: it installs its own files manager, picks a supported culture for the
 * device, loads the texts and keeps the special font that the language needs. The reported culture
 * goes through Disambiguate and then NearestSupported. When StaticDataManager reports loaded data,
 * only the texts are loaded again; culture and font stay as chosen at the start.
 */
#include "localisation/QuillaryLocalizationManager.h"

#include "data/StaticDataManager.h"
#include "localisation/culture/CultureUtils.h"
#include "localisation/culture/DefaultCountryCodeResolver.h"

REGISTER_TYPE(QuillaryLocalizationManager, Component);

namespace {

using namespace Quarvel::Localization::Culture;
using enum LanguageCode;
using enum CountryCode;

// Both Chinese scripts are paired with CN, so the language code alone tells them apart.
constexpr CultureDefinition supportedCultures[] = {
    {en, US}, {fr, FR}, {es, ES}, {de, DE},      {it, IT},      {ru, RU},
    {pt, BR}, {ja, JP}, {ko, KR}, {zh_HANS, CN}, {zh_HANT, CN},
};

CultureDefinition NearestSupported(CultureDefinition preferred) {
    DefaultCountryCodeResolver resolver(en, false);
    for (const CultureDefinition culture : supportedCultures) resolver.AddSupportedCulture(culture);
    return resolver.ResolveCulture(preferred);
}

/// Settles a language that the device left unknown, or without its script.
LanguageCode Disambiguate(LanguageCode language) {
    // An unknown language becomes Spanish for the native names es-419 and es-MX, and English for
    // the rest. DetectDeviceCulture keeps the reported country beside it.
    if (language == und) {
        const std::string native = CultureUtils::GetNativeLanguageString();
        return native == "es-419" || native == "es-MX" ? es : en;
    }
    if (language == zh)
        return CultureUtils::GetSystemLanguage() == SystemLanguage::ChineseTraditional ? zh_HANT : zh_HANS;
    return language;
}

CultureDefinition DetectDeviceCulture() {
    const CultureDefinition reported = CultureUtils::GetDeviceCulture();
    Log::Info("[Localization] Detected Device Culture: {}", reported.Name());
    const CultureDefinition culture(Disambiguate(reported.Language()), reported.Country());
    if (culture != reported) Log::Info("[Localization] Override Device Culture: {}", culture.Name());
    return culture;
}

}  // namespace

void QuillaryLocalizationManager::Describe(TypeBuilder<QuillaryLocalizationManager>& type) {
    type.Field("japaneseFont", &QuillaryLocalizationManager::japaneseFont);
    type.Field("koreanFont", &QuillaryLocalizationManager::koreanFont);
    type.Field("chineseSimplifiedFont", &QuillaryLocalizationManager::chineseSimplifiedFont);
    type.Field("chineseTraditionalFont", &QuillaryLocalizationManager::chineseTraditionalFont);
}

void QuillaryLocalizationManager::FontChoice::Describe(TypeBuilder<FontChoice>& type) {
    type.Field("font", &FontChoice::font).Field("material", &FontChoice::material);
}

void QuillaryLocalizationManager::OnSingletonAwake() {
    filesManager = std::make_shared<QuillaryQuarvLocFilesManager>();
    // Must come before the culture is set, or SetCulture would go to whichever manager was active
    // until now.
    Localization::SetFilesManager(filesManager);

    const CultureDefinition deviceCulture = DetectDeviceCulture();
    Localization::SetCulture(NearestSupported(deviceCulture));
    Log::Info("[Localization] Language: {}", Localization::GetLocale());
    // Joins the chosen locale and the device culture, so HandleSpecialFont can find a language in
    // either.
    langCode = fmt::format("{0}_{1}", Localization::GetLocale(), deviceCulture.Name());

    LoadLocalizationFile();
    StaticDataManager::Instance()->DataLoaded.Subscribe(this, &QuillaryLocalizationManager::LoadLocalizationFile);
    HandleSpecialFont();
}

void QuillaryLocalizationManager::LoadLocalizationFile() {
    Localization::Unload(QuillaryQuarvLocFilesManager::defaultFileId);
    filesManager->SetCulture(Localization::Culture());
    OnLocalizationLoaded.Raise();
}

std::vector<std::string> QuillaryLocalizationManager::GetStrings(std::string_view key, int numStrings) const {
    std::vector<std::string> texts;
    std::string text;
    // Numbers start at 1 with two digits, and the first gap ends the list: with TIP_01, TIP_02 and
    // TIP_04, asking for 5 returns two texts.
    for (int number = 1; number <= numStrings && TryGetString(fmt::format("{}_{:02}", key, number), text); ++number) {
        texts.push_back(text);
    }
    return texts;
}

std::string QuillaryLocalizationManager::GetLocalizedNumberFormattedText(std::string_view tag) const {
    // The number after the last underscore fills the text named before it: SALE_BIG_30 formats
    // SALE_BIG with 30. Tags such as _30 or SALE, which lack a key or a number, are looked up
    // whole, and so is a tag whose text needs more than one value.
    const size_t separator = tag.rfind('_');
    const bool hasKey = separator != std::string_view::npos && separator > 0;
    if (const std::optional<int> number = hasKey ? Strings::ParseInt(tag.substr(separator + 1)) : std::nullopt) {
        try {
            return Localization::Format(tag.substr(0, separator), *number);
        } catch (const std::runtime_error& error) {
            Log::Warning("[Localization] Exception parsing localized discount text: {}", error.what());
        }
    }
    return Localization::GetString(tag);
}

void QuillaryLocalizationManager::HandleSpecialFont() {
    const std::pair<LanguageCode, FontChoice> choices[] = {
        {ja, japaneseFont}, {ko, koreanFont}, {zh_HANS, chineseSimplifiedFont}, {zh_HANT, chineseTraditionalFont}};
    for (const auto& [language, choice] : choices) {
        // The first match in the order above wins. Without one, special stays as it was.
        if (Strings::Contains(langCode, LanguageCodeVantleExtensions::ToISOString(language))) {
            special = choice;
            break;
        }
    }
    CleanUnusedFonts();
}

void QuillaryLocalizationManager::CleanUnusedFonts() {
    for (FontChoice* choice : {&japaneseFont, &koreanFont, &chineseSimplifiedFont, &chineseTraditionalFont}) {
        // Drops the references to the fonts of other languages. special is a copy, so clearing
        // these fields does not touch it.
        if (choice->font != special.font) *choice = {};
    }
}

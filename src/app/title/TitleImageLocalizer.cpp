/*
 * Switches one title object on and the others off, by looking for each language's code inside the
 * player's language code. It runs when the component starts and again whenever
 * SelectLocalizedImage is called. Each title reference must be set, since all of them are used
 * without a check.
 */
#include "app/title/TitleImageLocalizer.h"

#include "localisation/QuillaryLocalizationManager.h"

REGISTER_TYPE(TitleImageLocalizer, Component);

void TitleImageLocalizer::Describe(TypeBuilder<TitleImageLocalizer>& type) {
    type.Field("englishTitle", &TitleImageLocalizer::englishTitle)
        .Field("japaneseTitle", &TitleImageLocalizer::japaneseTitle)
        .Field("koreanTitle", &TitleImageLocalizer::koreanTitle)
        .Field("simplifiedChineseTitle", &TitleImageLocalizer::simplifiedChineseTitle)
        .Field("traditionalChineseTitle", &TitleImageLocalizer::traditionalChineseTitle)
        .Field("frenchTitle", &TitleImageLocalizer::frenchTitle)
        .Field("italianTitle", &TitleImageLocalizer::italianTitle)
        .Field("germanTitle", &TitleImageLocalizer::germanTitle)
        .Field("spanishTitle", &TitleImageLocalizer::spanishTitle)
        .Field("russianTitle", &TitleImageLocalizer::russianTitle)
        .Field("portugueseTitle", &TitleImageLocalizer::portugueseTitle);
}

void TitleImageLocalizer::SelectLocalizedImage() {
    // The first that the language code contains wins, and every code contains the last.
    const std::pair<std::string_view, Ref<SceneObject>> titles[] = {
        {"ja", japaneseTitle},
        {"ko", koreanTitle},
        {"zh-HANS", simplifiedChineseTitle},
        {"zh-HANT", traditionalChineseTitle},
        {"fr", frenchTitle},
        {"it", italianTitle},
        {"de", germanTitle},
        {"es", spanishTitle},
        {"ru", russianTitle},
        {"pt", portugueseTitle},
        {"", englishTitle},
    };
    // All go off before one goes on. In a single pass, an image shared by two languages could be
    // switched on for one and off again for the other.
    for (const auto& [language, title] : titles) title->SetActive(false);

    const std::string& langCode = QuillaryLocalizationManager::Instance()->LangCode();
    for (const auto& [language, title] : titles) {
        // The search is case sensitive and finds the code anywhere in langCode: "zh-HANT" passes
        // "ja", "ko" and "zh-HANS" and stops at the traditional Chinese title.
        if (langCode.find(language) == std::string::npos) continue;
        title->SetActive(true);
        return;
    }
}

#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "localisation/Localization.h"
#include "localisation/QuillaryQuarvLocFilesManager.h"

/// Chooses the game's culture from the device's and keeps the texts loaded.
class QuillaryLocalizationManager : public SingletonBehaviour<QuillaryLocalizationManager> {
public:
    static inline Event<> OnLocalizationLoaded;

    static void Describe(TypeBuilder<QuillaryLocalizationManager>& type);

    /// For a script that the usual fonts lack; else null.
    static AssetRef<Font> SpecialFont() { return Exists() ? Instance()->special.font : nullptr; }
    static AssetRef<Material> SpecialFontMaterial() { return Exists() ? Instance()->special.material : nullptr; }

    void LoadLocalizationFile();

    bool TryGetString(std::string_view key, std::string& result) const {
        return Localization::TryGetString(key, result);
    }
    /// The texts of KEY_01, KEY_02 and so on, up to the first that is missing.
    std::vector<std::string> GetStrings(std::string_view key, int numStrings) const;
    /// The name of a tile colour.
    template <NamedEnum ColorType>
    std::string GetColor(ColorType colorType) const {
        return Localization::GetString(Strings::ToUpper(EnumName(colorType)));
    }
    /// "KEY_25" gives the text of KEY with 25 in its placeholder; any other tag is a plain key.
    std::string GetLocalizedNumberFormattedText(std::string_view tag) const;

    /// The chosen culture and the device's: "fr-FR_fr-CA".
    const std::string& LangCode() const { return langCode; }
    QuillaryQuarvLocFilesManager& FilesManager() const { return *filesManager; }

private:
    struct FontChoice {
        static void Describe(TypeBuilder<FontChoice>& type);

        AssetRef<Font> font;
        AssetRef<Material> material;
    };

    void OnSingletonAwake() override;
    void HandleSpecialFont();
    void CleanUnusedFonts();

    FontChoice japaneseFont;
    FontChoice koreanFont;
    FontChoice chineseSimplifiedFont;
    FontChoice chineseTraditionalFont;

    FontChoice special;
    std::shared_ptr<QuillaryQuarvLocFilesManager> filesManager;
    std::string langCode;
};

#pragma once

#include <filesystem>
#include <list>

#include "localisation/data/Locale.h"

namespace Quarvel::Localization::Data {

/// A set of locales, of which only the current one has its texts loaded.
class QuarvLocFile {
public:
    /// The resource that holds the texts of every culture.
    static constexpr char resourceName[] = "LocalizationFile";
    /// Where the developer export goes.
    static std::filesystem::path ExportPath();

    QuarvLocFile() = default;
    QuarvLocFile(const QuarvLocFile&) = delete;
    QuarvLocFile& operator=(const QuarvLocFile&) = delete;

    /// The key itself when it has no text.
    std::string GetString(const std::string& key) const;
    KeyList GetKeys() const;

    /// In the order they were added.
    const std::list<Locale>& LocaleMap() const { return localeMap; }
    const Locale* CurrentLocale() const { return currentLocale; }
    CultureDefinition CurrentCulture() const;
    std::string CurrentLocaleCode() const { return CurrentCulture().Name(); }

    Locale& GetOrCreateLocale(CultureDefinition culture);
    Locale& CreateAndAddNewLocale(std::string_view code) { return GetOrCreateLocale(CultureDefinition(code)); }
    void LoadLocale(std::optional<CultureDefinition> culture, bool unloadPrevious);
    void LoadLocale(std::string_view code, bool unloadPrevious) { LoadLocale(CultureDefinition(code), unloadPrevious); }
    /// Releases the current locale's texts and leaves the file without a current locale.
    void Dispose();

    /// Reads the header and the locale table of the binary form, but none of the texts.
    void ReadTable(BinaryReader& reader);
    void UpgradeVersion();
    /// Writes the binary form. Throws, writing nothing, when a locale's texts are not loaded.
    void Save(const std::filesystem::path& path);
    void ExportLocalizationDataToFile() const;

    std::filesystem::path filePath;
    /// The buffer that the file was read from, until a locale is loaded.
    std::string bytes;

private:
    static LocaleData LoadLocalizationFromFile();
    Locale* FindLocale(CultureDefinition culture);

    QuarvLocFileHeader header;
    std::list<Locale> localeMap;
    Locale* currentLocale = nullptr;
};

}  // namespace Quarvel::Localization::Data

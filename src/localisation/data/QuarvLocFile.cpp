/*
 * Holds the locales of one localisation file and the choice of the current one, which answers text
 * lookups. ReadTable brings in just the table, LoadLocale fills a locale from the text resource
 * and makes it current, and Save writes the binary form from locales whose texts are loaded. The
 * current locale is a pointer into a std::list, whose elements stay in place as others are added.
 */
#include "localisation/data/QuarvLocFile.h"

#include <algorithm>

#include "engine/assets/Paths.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/io/File.h"
#include "localisation/data/QuarvLocFileUtils.h"

namespace Quarvel::Localization::Data {

std::filesystem::path QuarvLocFile::ExportPath() { return Paths::Data() / "Resources/LocalizationFile.txt"; }

std::string QuarvLocFile::GetString(const std::string& key) const {
    // LoadLocale sets the texts before the pointer, and Dispose clears the pointer along with
    // them, so a current locale has data to dereference.
    return currentLocale ? currentLocale->Data()->GetString(key) : key;
}

KeyList QuarvLocFile::GetKeys() const { return currentLocale ? currentLocale->Data()->GetKeys() : KeyList{}; }

CultureDefinition QuarvLocFile::CurrentCulture() const {
    return currentLocale ? currentLocale->Culture() : CultureDefinition::UnknownCulture;
}

Locale* QuarvLocFile::FindLocale(CultureDefinition culture) {
    const auto locale = std::ranges::find(localeMap, culture, &Locale::Culture);
    return locale == localeMap.end() ? nullptr : &*locale;
}

Locale& QuarvLocFile::GetOrCreateLocale(CultureDefinition culture) {
    if (Locale* existing = FindLocale(culture)) {
        return *existing;
    }
    Locale& locale = localeMap.emplace_back(LocaleDefinition{.code = culture.Name()});
    locale.SetData({});
    // Save writes this count in the header but walks the list for the rows, so the two must agree.
    ++header.localesCount;
    return locale;
}

void QuarvLocFile::LoadLocale(std::optional<CultureDefinition> culture, bool unloadPrevious) {
    // Without a current locale this compares with UnknownCulture. An empty optional never matches,
    // so it goes on to the unloading below.
    if (culture == CurrentCulture()) {
        return;
    }
    if (unloadPrevious) {
        // Runs before the lookup, so a culture that is not found leaves the file with no current
        // locale.
        Dispose();
    }
    if (!culture) {
        return;
    }
    Locale* locale = FindLocale(*culture);
    if (!locale) {
        ::Log::Info("Locale not found for {}", culture->Name());
        return;
    }
    locale->SetData(LoadLocalizationFromFile());
    currentLocale = locale;
    bytes.clear();
}

LocaleData QuarvLocFile::LoadLocalizationFromFile() {
    const std::optional<std::string> resource = Resources::LoadText(resourceName);
    if (!resource) {
        ::Log::Error("[Localization] The text resource {} is missing", resourceName);
        return {};
    }
    return LocaleData::Parse(*resource);
}

void QuarvLocFile::Dispose() {
    if (currentLocale) {
        std::exchange(currentLocale, nullptr)->UnloadData();
    }
}

void QuarvLocFile::ReadTable(BinaryReader& reader) {
    header = QuarvLocFileHeader::Read(reader);
    // Must come before the rows, whose field widths depend on the version.
    if (!QuarvLocFileUtils::IsVersionSupported(header.version)) {
        throw std::runtime_error(fmt::format("Loc file version {0} {1} is not supported. Please re-import.",
                                             header.version, header.versionTag));
    }
    for (int row = 0; row < header.localesCount; ++row) {
        Locale locale(LocaleDefinition::Read(reader, header.version));
        if (Locale* earlier = FindLocale(locale.Culture())) {
            // A repeated culture keeps its first place in the list but takes the later row's code
            // and offset.
            earlier->SetDefinition(locale.Definition());
        } else {
            localeMap.push_back(std::move(locale));
        }
    }
    // Repeated rows were merged: three rows with two for one culture leave a count of 2.
    header.localesCount = static_cast<int16_t>(localeMap.size());
}

void QuarvLocFile::UpgradeVersion() {
    header.version = Constants::CURRENT_VERSION;
    header.versionTag = Constants::CURRENT_VERSION_TAG;
}

void QuarvLocFile::Save(const std::filesystem::path& path) {
    UpgradeVersion();
    BinaryWriter writer;
    header.Write(writer);
    // Offsets count from the start of the file. The header takes 2 + 10 + 2 = 14 bytes and a row
    // 18, so with two locales the first block starts at 50.
    const int64_t firstBlock =
        std::ssize(writer.Bytes()) + LocaleDefinition::GetCurrentVersionSize() * std::ssize(localeMap);
    std::string blocks;
    for (Locale& locale : localeMap) {
        if (!locale.Data()) {
            throw std::runtime_error(fmt::format("The texts of {} are not loaded", locale.Definition().code));
        }
        // The offset has to be set before this locale's block is appended, while the size of
        // blocks still marks its start.
        locale.SetDefinition({locale.Definition().code, firstBlock + std::ssize(blocks)});
        locale.Definition().Write(writer);
        blocks += locale.Data()->GetBytes();
    }
    writer.WriteBytes(blocks);
    PathUtils::CreateFolderIfNeeded(path);
    File::Replace(path, writer.Bytes());
}

void QuarvLocFile::ExportLocalizationDataToFile() const {
    if (!currentLocale) {
        ::Log::Warning("[Localization] There is no locale to export");
        return;
    }
    ::Log::Info("LocaleDefinition: {}", CurrentLocaleCode());
    std::string lines;
    for (const auto& [key, text] : currentLocale->Data()->GetAllStrings()) {
        // The same key and double-bracket form that LocaleData::Parse reads.
        lines += fmt::format("{}\t[[{}]]\r\n", key, text);
    }
    PathUtils::CreateFolderIfNeeded(ExportPath());
    File::Replace(ExportPath(), lines);
}

}  // namespace Quarvel::Localization::Data

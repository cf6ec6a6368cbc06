/*
 * Builds QuarvLocFile and LocaleData objects from files, buffers and key-value lists. Reading a
 * file takes in its header and locale table alone; the texts of one locale are read separately,
 * through ReadFromStream, from the offset in its table row. The dictionary functions build locales
 * in memory with their texts set, ready to be saved, but make none of them current.
 */
#include "localisation/data/QuarvLocFileUtils.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/io/File.h"

namespace Quarvel::Localization::Data {
namespace {

FilePtr ReadTableOf(std::string_view bytes) {
    auto file = std::make_shared<QuarvLocFile>();
    BinaryReader reader(bytes);
    file->ReadTable(reader);
    return file;
}

/// Two letters, any separator, two letters.
bool StartsWithLocaleCode(std::string_view text) {
    const auto isLetter = [text](size_t index) { return std::isalpha(static_cast<unsigned char>(text[index])) != 0; };
    // The size is tested first, which keeps the indexes in range. The character at index 2 is not
    // looked at.
    return text.size() >= 5 && isLetter(0) && isLetter(1) && isLetter(3) && isLetter(4);
}

}  // namespace

bool QuarvLocFileUtils::IsVersionSupported(int version) { return version > 0; }

void QuarvLocFileUtils::SaveToDisk(const FilePtr& data, const std::filesystem::path& path) {
    if (!data) {
        throw std::invalid_argument("data");
    }
    data->Save(path);
}

FilePtr QuarvLocFileUtils::ReadFrom(const std::filesystem::path& path) {
    FilePtr file = ReadTableOf(File::Read(path));
    file->filePath = path;
    return file;
}

FilePtr QuarvLocFileUtils::ReadFromBytes(std::string bytes) {
    if (bytes.empty()) {
        throw std::invalid_argument("Buffer lenght must not be 0");
    }
    FilePtr file = ReadTableOf(bytes);
    // Moved only after the table is read, since the reader works on a view of this string.
    file->bytes = std::move(bytes);
    return file;
}

FilePtr QuarvLocFileUtils::FromKeyValueByCultureDictionary(const PairsByCulture& cultures) {
    auto file = std::make_shared<QuarvLocFile>();
    for (const auto& [culture, pairs] : cultures) {
        // Replaces the whole set of texts, so if a culture comes twice its later pairs stand
        // alone. Within one list of pairs the first text of a key wins.
        file->GetOrCreateLocale(culture).SetData(LocaleDataUtils::FromKeyValueDictionary(pairs));
    }
    return file;
}

FilePtr QuarvLocFileUtils::FromKeyValueByLocaleDictionary(const PairsByLocale& locales) {
    // Names are turned into cultures first, so that different spellings of one culture fall
    // together.
    return FromKeyValueByCultureDictionary(ChangeKeyToCultureDefinition(locales));
}

PairsByCulture QuarvLocFileUtils::ChangeKeyToCultureDefinition(const PairsByLocale& locales) {
    PairsByCulture cultures;
    for (const auto& [name, pairs] : locales) {
        const CultureDefinition culture(name);
        const auto earlier = std::ranges::find(cultures, culture, &PairsByCulture::value_type::first);
        if (earlier == cultures.end()) {
            cultures.emplace_back(culture, pairs);
        } else {
            earlier->second = pairs;
        }
    }
    return cultures;
}

LocaleData LocaleDataUtils::ReadFrom(const std::filesystem::path& path, const LocaleDefinition& definition) {
    // The reader holds just a view. The bytes it looks at last until the end of this full
    // expression, and the result owns its strings.
    return ReadFromStream(BinaryReader(File::Read(path)), definition);
}

// The reader is taken by value, so the seek and the reads leave the caller's position alone.
LocaleData LocaleDataUtils::ReadFromStream(BinaryReader reader, const LocaleDefinition& definition) {
    reader.Seek(definition.offset);
    std::vector<LocaleEntry> entries;
    int64_t dataSize = 0;
    // A count of zero or less gives no entries, and the reader goes straight on to the store.
    for (auto left = reader.Read<int32_t>(); left > 0; --left) {
        LocaleEntry& entry = entries.emplace_back();
        entry.key = reader.ReadString();
        entry.offset = reader.Read<int64_t>();
        entry.length = reader.Read<int32_t>();
        // The sum is the store's size: lengths 5 and 3 mean 8 bytes, after which the closing
        // string must follow. A negative sum is refused by ReadBytes.
        dataSize += entry.length;
    }
    const std::string_view store = reader.ReadBytes(dataSize);
    // Wrong lengths or a wrong offset tend to show here, because the reader then stands somewhere
    // other than at the closing string.
    if (const std::string_view closing = reader.ReadString(); closing != LocaleData::SANITY_CHECK) {
        throw std::runtime_error(
            fmt::format("Invalid LocaleData. Sanity check read {0} does not match expected value of {1}", closing,
                        LocaleData::SANITY_CHECK));
    }
    // The constructor checks that each entry lies inside the store, which the sum alone does not
    // prove.
    return {entries, std::string(store)};
}

LocaleData LocaleDataUtils::FromKeyValueDictionary(const TextPairs& pairs) {
    LocaleData data;
    for (const auto& [key, text] : pairs) {
        data.Add(key, text);
    }
    return data;
}

std::string LocalizationUtils::FormatLocaleCode(std::string_view locale) {
    std::string joined;
    while (!locale.empty()) {
        // Tested at each position, not just at the start: "zh-Hans" gives "zhHa" in one step, then
        // "n" and "s", and so "zhhans".
        if (StartsWithLocaleCode(locale)) {
            joined += fmt::format("{0}{1}", locale.substr(0, 2), locale.substr(3, 2));
            locale.remove_prefix(5);
        } else {
            joined += locale.front();
            locale.remove_prefix(1);
        }
    }
    return Strings::ToLower(joined);
}

}  // namespace Quarvel::Localization::Data

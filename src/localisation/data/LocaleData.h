#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quarvel::Localization::Data {

using KeyList = std::vector<std::string>;
/// Keys with their texts, in the order they were added.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// One "key : text" line for each pair.
std::string OutputPairs(const TextPairs& pairs);

/// Where the text of a key lies in its locale's store.
struct LocaleEntry {
    std::string key;
    int64_t offset = 0;
    int32_t length = 0;
};

/// The texts of one locale, as slices of a single UTF-8 store.
class LocaleData {
public:
    static constexpr std::string_view SANITY_CHECK = "sanityCheck";

    LocaleData() = default;
    /// Of two entries with one key the later wins. Throws when an entry lies outside the store.
    LocaleData(const std::vector<LocaleEntry>& storedEntries, std::string store);

    /// Reads a run of `KEY [[text]]` entries.
    static LocaleData Parse(std::string_view resource);

    /// The first text of a key wins.
    void Add(const std::string& key, std::string_view value);
    /// The key itself when it has no text.
    std::string GetString(const std::string& key) const;
    KeyList GetKeys() const;
    TextPairs GetAllStrings() const;
    std::string OutputEntries() const { return OutputPairs(GetAllStrings()); }
    /// This locale's block of a binary file.
    std::string GetBytes() const;

private:
    std::vector<LocaleEntry> entries;
    std::unordered_map<std::string, size_t> indexByKey;
    std::string stream;
};

}  // namespace Quarvel::Localization::Data

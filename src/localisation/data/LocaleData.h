#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
    std::optional<size_t> Find(std::string_view key) const;
    /// Adds the key at that position unless it is there, and answers the position that it has.
    std::pair<size_t, bool> Index(std::string_view key, size_t position);

    std::vector<LocaleEntry> entries;
    /// Positions in `entries` plus one, by the key's hash; 0 is a free slot. The keys are held once, in the entries.
    std::vector<std::uint32_t> slots;
    std::string stream;
};

}  // namespace Quarvel::Localization::Data

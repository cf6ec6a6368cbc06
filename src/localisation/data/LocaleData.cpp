#include "localisation/data/LocaleData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "localisation/data/BinaryStream.h"

namespace Quarvel::Localization::Data {

std::string OutputPairs(const TextPairs& pairs) {
    std::string lines;
    for (const auto& [key, text] : pairs) {
        lines += fmt::format("{0} : {1}\n", key, text);
    }
    return lines;
}

LocaleData::LocaleData(const std::vector<LocaleEntry>& storedEntries, std::string store) : stream(std::move(store)) {
    for (const LocaleEntry& entry : storedEntries) {
        if (entry.offset < 0 || entry.length < 0 || entry.offset > std::ssize(stream) - entry.length) {
            throw std::runtime_error(fmt::format("The text of {} lies outside its locale's data", entry.key));
        }
        const auto [slot, isNew] = indexByKey.try_emplace(entry.key, entries.size());
        if (isNew) {
            entries.push_back(entry);
        } else {
            entries[slot->second] = entry;
        }
    }
}

LocaleData LocaleData::Parse(std::string_view resource) {
    constexpr std::string_view opening = "[[";
    constexpr std::string_view closing = "]]";
    LocaleData data;
    while (!resource.empty()) {
        const std::string_view piece = resource.substr(0, resource.find(closing));
        resource.remove_prefix(std::min(piece.size() + closing.size(), resource.size()));
        if (const size_t keyEnd = piece.find(opening); keyEnd != std::string_view::npos) {
            data.Add(std::string(Strings::Trim(piece.substr(0, keyEnd))), piece.substr(keyEnd + opening.size()));
        }
    }
    return data;
}

void LocaleData::Add(const std::string& key, std::string_view value) {
    if (indexByKey.try_emplace(key, entries.size()).second) {
        entries.push_back({key, std::ssize(stream), static_cast<int32_t>(value.size())});
        stream += value;
    }
}

std::string LocaleData::GetString(const std::string& key) const {
    const auto slot = indexByKey.find(key);
    if (slot == indexByKey.end()) {
        return key;
    }
    const LocaleEntry& entry = entries[slot->second];
    return stream.substr(static_cast<size_t>(entry.offset), static_cast<size_t>(entry.length));
}

KeyList LocaleData::GetKeys() const {
    KeyList keys;
    for (const LocaleEntry& entry : entries) {
        keys.push_back(entry.key);
    }
    return keys;
}

TextPairs LocaleData::GetAllStrings() const {
    TextPairs pairs;
    for (const LocaleEntry& entry : entries) {
        pairs.emplace_back(entry.key, GetString(entry.key));
    }
    return pairs;
}

std::string LocaleData::GetBytes() const {
    BinaryWriter writer;
    writer.Write(static_cast<int32_t>(entries.size()));
    for (const LocaleEntry& entry : entries) {
        writer.WriteString(entry.key);
        writer.Write(entry.offset);
        writer.Write(entry.length);
    }
    writer.WriteBytes(stream);
    writer.WriteString(SANITY_CHECK);
    return writer.Bytes();
}

}  // namespace Quarvel::Localization::Data

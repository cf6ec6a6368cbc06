/*
 * Stores a locale's texts end to end in one string, with a list of entries that say where each
 * text lies and a hash table that finds an entry by key. Add and the constructor both claim a slot
 * through Index and then put the entry at the position it was given. Parse fills the store from
 * text, and GetBytes writes the block that LocaleDataUtils::ReadFromStream reads back.
 */
#include "localisation/data/LocaleData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "localisation/data/BinaryStream.h"

namespace Quarvel::Localization::Data {

namespace {

// The mask stands in for a modulo and needs a power of two. Index keeps to that by starting at 16
// slots and doubling.
size_t SlotOf(std::string_view key, size_t slotCount) { return std::hash<std::string_view>()(key) & (slotCount - 1); }

}  // namespace

std::string OutputPairs(const TextPairs& pairs) {
    std::string lines;
    for (const auto& [key, text] : pairs) {
        lines += fmt::format("{0} : {1}\n", key, text);
    }
    return lines;
}

LocaleData::LocaleData(const std::vector<LocaleEntry>& storedEntries, std::string store) : stream(std::move(store)) {
    for (const LocaleEntry& entry : storedEntries) {
        // The length is subtracted, not added to the offset, so a huge offset cannot overflow.
        // With 10 bytes stored and a length of 4, offset 6 passes and 7 throws.
        if (entry.offset < 0 || entry.length < 0 || entry.offset > std::ssize(stream) - entry.length) {
            throw std::runtime_error(fmt::format("The text of {} lies outside its locale's data", entry.key));
        }
        const auto [position, isNew] = Index(entry.key, entries.size());
        if (isNew) {
            entries.push_back(entry);
        } else {
            // The key is the same, so its slot stays right and the entry keeps its first place in
            // the order.
            entries[position] = entry;
        }
    }
}

LocaleData LocaleData::Parse(std::string_view resource) {
    constexpr std::string_view opening = "[[";
    constexpr std::string_view closing = "]]";
    LocaleData data;
    while (!resource.empty()) {
        const std::string_view piece = resource.substr(0, resource.find(closing));
        // Without a closing mark the piece is all that remains, and the minimum stops the removal
        // at the end, so the loop finishes.
        resource.remove_prefix(std::min(piece.size() + closing.size(), resource.size()));
        if (const size_t keyEnd = piece.find(opening); keyEnd != std::string_view::npos) {
            data.Add(std::string(Strings::Trim(piece.substr(0, keyEnd))), piece.substr(keyEnd + opening.size()));
        }
    }
    // The texts stay for the whole run: without the room that growing them left.
    data.entries.shrink_to_fit();
    data.stream.shrink_to_fit();
    return data;
}

std::optional<size_t> LocaleData::Find(std::string_view key) const {
    if (slots.empty()) return std::nullopt;
    // Ends even for an unknown key, because Index leaves at least half of the slots free.
    for (size_t slot = SlotOf(key, slots.size()); slots[slot] != 0; slot = (slot + 1) & (slots.size() - 1)) {
        if (entries[slots[slot] - 1].key == key) return slots[slot] - 1;
    }
    return std::nullopt;
}

std::pair<size_t, bool> LocaleData::Index(std::string_view key, size_t position) {
    // Position 7 still fits 16 slots (2 * 8 = 16), but position 8 needs 18 and doubles the table
    // to 32.
    if (2 * (position + 1) > slots.size()) {
        // Half full at most, so that a search ends soon at a free slot.
        std::vector<std::uint32_t> grown(std::max<size_t>(16, 2 * slots.size()), 0);
        for (const std::uint32_t kept : slots) {
            if (kept == 0) continue;
            // The slot depends on the table's size, so each kept key is placed anew.
            size_t slot = SlotOf(entries[kept - 1].key, grown.size());
            while (grown[slot] != 0) slot = (slot + 1) & (grown.size() - 1);
            grown[slot] = kept;
        }
        slots = std::move(grown);
    }
    size_t slot = SlotOf(key, slots.size());
    for (; slots[slot] != 0; slot = (slot + 1) & (slots.size() - 1)) {
        if (entries[slots[slot] - 1].key == key) return {slots[slot] - 1, false};
    }
    // The slot now refers to an entry that does not exist yet. The caller must add it at this
    // position before the next lookup.
    slots[slot] = static_cast<std::uint32_t>(position + 1);
    return {position, true};
}

void LocaleData::Add(const std::string& key, std::string_view value) {
    if (Index(key, entries.size()).second) {
        // The offset is taken before the text is appended: "hi" and then "yes" in an empty store
        // give offsets 0 and 2.
        entries.push_back({key, std::ssize(stream), static_cast<int32_t>(value.size())});
        stream += value;
    }
}

std::string LocaleData::GetString(const std::string& key) const {
    const std::optional<size_t> position = Find(key);
    if (!position) {
        return key;
    }
    const LocaleEntry& entry = entries[*position];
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
    // The store's size is not written. The reader gets it by adding up the entry lengths.
    writer.WriteBytes(stream);
    writer.WriteString(SANITY_CHECK);
    return writer.Bytes();
}

}  // namespace Quarvel::Localization::Data

#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "save/SaveDataPartial.h"

/// What a save key holds, and for a number the values that make sense.
struct SavedType {
    enum class Kind { Int, Float, Bool, Text, JsonText };

    Kind kind = Kind::Text;
    std::int64_t lowest = std::numeric_limits<int>::min();
    std::int64_t highest = std::numeric_limits<int>::max();

    /// Whether a stored text reads as this type. Any text, or a null, is a readable text.
    bool Reads(const SavedText& text) const;
};

/// The types of the save keys, declared by those that own them, so that a damaged save is known as one when it is read.
/// A key that nobody declared may hold any text.
namespace SavedTypes {

void Declare(std::string_view key, SavedType type);
/// For keys made of a prefix and a room, a scene or a number.
void DeclareFamily(std::string_view prefix, SavedType type);
/// Null when the key was not declared.
const SavedType* Find(std::string_view key);
bool IsReadable(std::string_view key, const SavedText& text);

}  // namespace SavedTypes

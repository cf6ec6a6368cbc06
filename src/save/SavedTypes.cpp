/*
 * Holds the type declared for each save key or key prefix, and tests whether a saved text can be
 * read as that type. `SavedKey` and `SavedKeyFamily` declare themselves as they are constructed,
 * so a key counts as unknown until its object exists.
 */
#include "save/SavedTypes.h"

#include <map>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace {

struct Declared {
    std::map<std::string, SavedType, std::less<>> keys;
    std::map<std::string, SavedType, std::less<>> families;
};

// Built on first use, because keys declare themselves during static initialisation, in no fixed
// order between source files.
Declared& Types() {
    static Declared declared;
    return declared;
}

bool IsJson(const std::string& text) {
    try {
        Json::Parse(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace

// Null is accepted for texts alone.
bool SavedType::Reads(const SavedText& text) const {
    if (kind == Kind::Text) return true;
    if (!text) return false;
    switch (kind) {
        case Kind::Int: {
            const std::optional<std::int64_t> value = Strings::ParseInt64(*text);
            // Both ends are included: a count from 0 to 2147483647 refuses "-1" and "2147483648".
            return value && *value >= lowest && *value <= highest;
        }
        case Kind::Float: return Strings::ParseFloat(*text).has_value();
        case Kind::Bool: return Strings::ParseBool(*text).has_value();
        case Kind::JsonText: return IsJson(*text);
        case Kind::Text: break;
    }
    return true;
}

namespace SavedTypes {

void Declare(std::string_view key, SavedType type) { Types().keys.insert_or_assign(std::string(key), type); }

void DeclareFamily(std::string_view prefix, SavedType type) {
    Types().families.insert_or_assign(std::string(prefix), type);
}

// An exact key wins over any family. With families "a" and "ab", the key "abc" gets the type of
// "ab".
const SavedType* Find(std::string_view key) {
    const Declared& declared = Types();
    if (const auto type = declared.keys.find(key); type != declared.keys.end()) return &type->second;
    // The longest prefix that the key starts with is the nearest family.
    const SavedType* nearest = nullptr;
    std::size_t nearestLength = 0;
    for (const auto& [prefix, type] : declared.families) {
        if (key.starts_with(prefix) && prefix.size() >= nearestLength) {
            nearest = &type;
            nearestLength = prefix.size();
        }
    }
    return nearest;
}

bool IsReadable(std::string_view key, const SavedText& text) {
    const SavedType* type = Find(key);
    // An undeclared key passes with whatever it holds.
    return !type || type->Reads(text);
}

}  // namespace SavedTypes

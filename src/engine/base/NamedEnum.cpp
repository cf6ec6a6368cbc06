/*
 * Parses the text of an enum declaration into name and value pairs, then answers lookups by
 * scanning them in order, so the first of several names sharing a value wins.
 */
#include "engine/base/NamedEnum.h"

#include "engine/base/Strings.h"

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& item : Strings::Split(declaration, ',')) {
        const std::vector<std::string> sides = Strings::Split(item, '=');
        const std::string_view name = Strings::Trim(sides[0]);
        if (name.empty()) continue;
        if (sides.size() > 1) next = Strings::ParseInt(sides[1]).value();
        // Counting resumes after an explicit value: `A, B = 4, C` gives 0, 4, 5.
        entries.push_back({std::string(name), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : entries) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    for (const Entry& entry : entries) {
        if (ignoreCase ? Strings::EqualIgnoringCase(entry.name, name) : entry.name == name) return entry.value;
    }
    return std::nullopt;
}

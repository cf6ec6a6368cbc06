/*
 * Routes each key to one of the partials and keeps its value there as text. The choice depends on
 * the key alone, so reading, writing and deleting a key meet in the same group. Typed getters
 * parse what GetString returns, and typed setters format a text for SetString. The other methods
 * question or change all the partials together.
 */
#include "save/SaveData.h"

#include <algorithm>

#include "config/TutorialId.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/Strings.h"

// A key that no partial lists goes to Tutorials if it names a TutorialId, and to Default if not.
// CreateAll supplies both, so the second search succeeds. The result is an index because const
// readers and writers both use it.
size_t SaveData::OwnerOf(std::string_view key) const {
    auto owner = std::ranges::find_if(partials, [key](const SaveDataPartial& partial) {
        return std::ranges::find(partial.DataNames(), key) != partial.DataNames().end();
    });
    if (owner == partials.end()) {
        const auto type = ParseEnum<TutorialId>(key) ? SaveDataPartialType::Tutorials : SaveDataPartialType::Default;
        owner = std::ranges::find(partials, type, &SaveDataPartial::Type);
    }
    return static_cast<size_t>(owner - partials.begin());
}

std::string SaveData::GetString(std::string_view key, std::string_view defaultValue) const {
    // The default stands in for a missing key only: a stored null with the default "x" still gives
    // the empty text.
    return GetNullableString(key, std::string(defaultValue)).value_or("");
}

SavedText SaveData::GetNullableString(std::string_view key, SavedText defaultValue) const {
    const SavedText* text = GetPartialDataFromKey(key).Find(key);
    // A null pointer means that the key is missing, whereas a pointer to an empty optional is a
    // stored null and is returned as one.
    return text ? *text : defaultValue;
}

int SaveData::GetInt(std::string_view key, int defaultValue) const {
    return Strings::ParseInt(GetString(key)).value_or(defaultValue);
}

std::int64_t SaveData::GetInt64(std::string_view key, std::int64_t defaultValue) const {
    return Strings::ParseInt64(GetString(key)).value_or(defaultValue);
}

float SaveData::GetFloat(std::string_view key, float defaultValue) const {
    return Strings::ParseFloat(GetString(key)).value_or(defaultValue);
}

bool SaveData::GetBool(std::string_view key, bool defaultValue) const {
    return Strings::ParseBool(GetString(key)).value_or(defaultValue);
}

void SaveData::SetString(std::string_view key, SavedText value) { partials[OwnerOf(key)].Store(key, std::move(value)); }

void SaveData::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void SaveData::SetInt64(std::string_view key, std::int64_t value) { SetString(key, std::to_string(value)); }

// 12345678 is kept as "1.234568E+07", so a float may come back slightly changed.
void SaveData::SetFloat(std::string_view key, float value) { SetString(key, fmt::format("{:.7G}", value)); }

void SaveData::SetBool(std::string_view key, bool value) { SetString(key, value ? "True" : "False"); }

bool SaveData::HasKey(std::string_view key) const { return GetPartialDataFromKey(key).Find(key) != nullptr; }

void SaveData::DeleteKey(std::string_view key) { partials[OwnerOf(key)].Remove(key); }

// The copies follow the order of the partials and, within each, the order in which the keys were
// first stored.
std::vector<SavedValue> SaveData::GetCompleteSavedValues() const {
    std::vector<SavedValue> values;
    for (const SaveDataPartial& partial : partials) {
        values.insert(values.end(), partial.SavedValues().begin(), partial.SavedValues().end());
    }
    return values;
}

bool SaveData::IsSaveNull() const {
    return std::ranges::all_of(partials, [](const SaveDataPartial& partial) { return partial.SavedValues().empty(); });
}

// Clear lowers the change flags too, so an emptied save does not count as changed until something
// is stored or SetAllValuesDirty is called.
void SaveData::SetDefaultValues() { std::ranges::for_each(partials, &SaveDataPartial::Clear); }

bool SaveData::AreLocalValuesDirty() const { return std::ranges::any_of(partials, &SaveDataPartial::DirtyValuesLocal); }

bool SaveData::AreRemoteValuesDirty() const {
    return std::ranges::any_of(partials, &SaveDataPartial::DirtyValuesRemote);
}

// The remote flags stay up, so a local write does not hide what is still to be sent.
void SaveData::SetLocalValuesClean() { std::ranges::for_each(partials, &SaveDataPartial::SetLocalClean); }

void SaveData::SetAllValuesDirty() { std::ranges::for_each(partials, &SaveDataPartial::SetDirty); }

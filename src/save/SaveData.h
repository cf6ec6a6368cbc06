#pragma once

#include "save/SaveDataPartial.h"

/// The player's save in memory: texts under keys. A missing or unreadable value gives the caller's default.
class SaveData {
public:
    const SaveDataPartial& GetPartialDataFromKey(std::string_view key) const { return partials[OwnerOf(key)]; }

    /// A stored null reads as the empty text.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// For the few readers that tell a stored null from an empty text.
    SavedText GetNullableString(std::string_view key, SavedText defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    /// For moments, which outgrow an `int` in 2038.
    std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;

    void SetString(std::string_view key, SavedText value);
    void SetInt(std::string_view key, int value);
    void SetInt64(std::string_view key, std::int64_t value);
    /// Keeps seven significant digits.
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void SetSaveVersion(std::string_view saveKey, int newSaveVersion) { SetInt(saveKey, newSaveVersion); }

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    std::vector<SavedValue> GetCompleteSavedValues() const;
    bool IsSaveNull() const;
    void SetDefaultValues();

    bool AreLocalValuesDirty() const;
    bool AreRemoteValuesDirty() const;
    void SetLocalValuesClean();
    void SetAllValuesDirty();

private:
    size_t OwnerOf(std::string_view key) const;

    std::vector<SaveDataPartial> partials = SaveDataPartial::CreateAll();
};

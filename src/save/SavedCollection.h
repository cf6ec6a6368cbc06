#pragma once

#include "save/SaveValue.h"

/// A collection kept in memory and stored as JSON under one save key. It reads the save as it is constructed, so a
/// component makes one when it wakes and not before.
template <class Collection>
class SavedCollection {
public:
    /// Changes made through this are not stored until the next `UpdateSave`.
    Collection& Value() { return collection; }
    const Collection& Value() const { return collection; }
    /// The JSON text that the save holds.
    std::string SaveValue() const { return saveValue.GetValue(); }

    void UpdateSave() { saveValue.SetValue(ToJson(collection).Dump()); }

protected:
    /// An unreadable text gives an empty collection, and stays in the save until the first change.
    SavedCollection(const std::string& saveKey, std::string emptyJson, std::string_view failurePrefix)
        : saveValue(saveKey, std::move(emptyJson)) {
        try {
            collection = FromJson<Collection>(Json::Parse(saveValue.GetValue()), saveKey);
        } catch (const std::exception& error) {
            Log::Error("{}{}>: {}", failurePrefix, saveKey, error.what());
        }
    }

    Collection& Changed() {
        UpdateSave();
        return collection;
    }

private:
    ::SaveValue<std::string> saveValue;
    Collection collection;
};

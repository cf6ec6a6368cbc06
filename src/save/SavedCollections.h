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

/// A saved list of texts, numbers or described records.
template <class T>
class ListSaveData : public SavedCollection<std::vector<T>> {
public:
    using List = std::vector<T>;

    explicit ListSaveData(const std::string& saveKey)
        : SavedCollection<List>(saveKey, "[]", "Exception loading saved list <") {}

    List& Add(T value) {
        this->Value().push_back(std::move(value));
        return this->Changed();
    }
    List& Set(List values) {
        this->Value() = std::move(values);
        return this->Changed();
    }
    List& RemoveAtIndex(int index) {
        List& list = this->Value();
        if (index < 0 || index >= std::ssize(list))
            throw std::out_of_range("No saved item at " + std::to_string(index));
        list.erase(list.begin() + index);
        return this->Changed();
    }
};

/// The same, keyed by text.
template <class T>
class DictionarySaveData : public SavedCollection<std::map<std::string, T>> {
public:
    using Dictionary = std::map<std::string, T>;

    explicit DictionarySaveData(const std::string& saveKey)
        : SavedCollection<Dictionary>(saveKey, "{}", "Exception loading saved dictionary <") {}

    /// Throws when the key is taken.
    Dictionary& Add(const std::string& key, T value) {
        if (!this->Value().try_emplace(key, std::move(value)).second)
            throw std::invalid_argument(key + " is saved already");
        return this->Changed();
    }
    Dictionary& Remove(const std::string& key) {
        this->Value().erase(key);
        return this->Changed();
    }
};

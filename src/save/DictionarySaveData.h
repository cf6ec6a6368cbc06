/*
 * Edits a saved map by key; both edits work on the map from Value() and end in Changed(), whose
 * result goes back to the caller.
 */
#pragma once

#include <map>
#include <string>

#include "save/SavedCollection.h"

/// The same, keyed by text.
template <class T>
class DictionarySaveData : public SavedCollection<std::map<std::string, T>> {
public:
    using Dictionary = std::map<std::string, T>;

    explicit DictionarySaveData(const std::string& saveKey)
        : SavedCollection<Dictionary>(saveKey, "{}", "Exception loading saved dictionary <") {}

    /// Throws when the key is taken.
    Dictionary& Add(const std::string& key, T value) {
        // An entry that exists is left as it was, and the throw comes before Changed().
        if (!this->Value().try_emplace(key, std::move(value)).second)
            throw std::invalid_argument(key + " is saved already");
        return this->Changed();
    }
    Dictionary& Remove(const std::string& key) {
        this->Value().erase(key);
        return this->Changed();
    }
};

/*
 * Appends, replaces and removes items of a saved list, ending each edit in Changed(), whose result
 * goes back to the caller.
 */
#pragma once

#include <vector>

#include "save/SavedCollection.h"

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
        // Checked before the erase, so a bad index throws with the list unedited. In a list of 3,
        // 0 to 2 pass.
        if (index < 0 || index >= std::ssize(list))
            throw std::out_of_range("No saved item at " + std::to_string(index));
        list.erase(list.begin() + index);
        return this->Changed();
    }
};

#pragma once

#include <string>
#include <string_view>

#include "save/SaveValue.h"
#include "save/SavedTypes.h"

/// Keys made of one prefix and a room, a scene or a number, which all hold the same type.
template <Saveable T>
class SavedKeyFamily {
public:
    explicit SavedKeyFamily(std::string prefix, T defaultValue = {}, SavedType type = TypeOfSaved<T>())
        : prefix(std::move(prefix)), defaultValue(std::move(defaultValue)) {
        SavedTypes::DeclareFamily(this->prefix, type);
    }

    const std::string& Prefix() const { return prefix; }
    SaveValue<T> At(std::string_view suffix) const { return SaveValue<T>(prefix + std::string(suffix), defaultValue); }
    /// For a whole key that is known to be one of the family.
    SaveValue<T> Whole(std::string key) const { return SaveValue<T>(std::move(key), defaultValue); }
    void Forget(std::string_view key) const { SaveManager::Instance()->DeleteKey(key); }

private:
    std::string prefix;
    T defaultValue;
};

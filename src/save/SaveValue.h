/*
 * Binds a key and its default to one of six types, and picks the matching `SaveManager` call at
 * compile time. No value is cached here, so two objects with the same key see each other's writes.
 */
#pragma once

#include <concepts>

#include "save/SaveManager.h"

// The match is exact, so `double` or `const char*` is refused. A type added here needs its own
// branch in both methods below, or it falls into the text branch.
template <class T>
concept Saveable = std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
    std::same_as<T, bool> || std::same_as<T, std::string> || std::same_as<T, SavedText>;

/// One save key as a typed field; every read and write goes straight to the save.
template <Saveable T>
class SaveValue {
public:
    // Does not touch the save, so a constant can be built before the manager exists; reading and
    // writing need the manager.
    explicit SaveValue(std::string saveKey, T defaultValue = {})
        : saveKey(std::move(saveKey)), defaultValue(std::move(defaultValue)) {}

    const std::string& Key() const { return saveKey; }
    T Value() const { return GetValue(); }

    // The default is handed over on each read and never stored by it.
    T GetValue() const {
        const Ref<SaveManager> save = SaveManager::Instance();
        if constexpr (std::same_as<T, int>) {
            return save->GetInt(saveKey, defaultValue);
        } else if constexpr (std::same_as<T, std::int64_t>) {
            return save->GetInt64(saveKey, defaultValue);
        } else if constexpr (std::same_as<T, float>) {
            return save->GetFloat(saveKey, defaultValue);
        } else if constexpr (std::same_as<T, bool>) {
            return save->GetBool(saveKey, defaultValue);
        } else if constexpr (std::same_as<T, std::string>) {
            return save->GetString(saveKey, defaultValue);
        } else {
            return save->GetNullableString(saveKey, defaultValue);
        }
    }

    // Const because only the save changes, which lets the constants in `SaveKeys` write.
    void SetValue(const T& value) const {
        const Ref<SaveManager> save = SaveManager::Instance();
        if constexpr (std::same_as<T, int>) {
            save->SetInt(saveKey, value);
        } else if constexpr (std::same_as<T, std::int64_t>) {
            save->SetInt64(saveKey, value);
        } else if constexpr (std::same_as<T, float>) {
            save->SetFloat(saveKey, value);
        } else if constexpr (std::same_as<T, bool>) {
            save->SetBool(saveKey, value);
        } else {
            save->SetString(saveKey, value);
        }
    }

private:
    std::string saveKey;
    T defaultValue;
};

#pragma once

#include <limits>

#include "save/SaveValue.h"
#include "save/SavedTypes.h"

/// The numbers that a saved number may hold; any other makes the save damaged.
struct SavedRange {
    std::int64_t lowest = std::numeric_limits<int>::min();
    std::int64_t highest = std::numeric_limits<int>::max();
};

/// The numbers that T itself holds.
template <Saveable T>
constexpr SavedRange WholeRangeOf() {
    if constexpr (std::same_as<T, std::int64_t>) {
        return {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    } else {
        return {};
    }
}

template <Saveable T>
constexpr SavedType TypeOfSaved(SavedRange range = WholeRangeOf<T>()) {
    if constexpr (std::same_as<T, int> || std::same_as<T, std::int64_t>) {
        return {SavedType::Kind::Int, range.lowest, range.highest};
    } else if constexpr (std::same_as<T, float>) {
        return {SavedType::Kind::Float};
    } else if constexpr (std::same_as<T, bool>) {
        return {SavedType::Kind::Bool};
    } else {
        return {SavedType::Kind::Text};
    }
}

/// A save key of a known type, declared once in `SaveKeys`: every module reads and writes the key through it, and a
/// saved text that it cannot read marks the file as damaged.
template <Saveable T>
class SavedKey : public SaveValue<T> {
public:
    explicit SavedKey(std::string key, T defaultValue = {}, SavedType type = TypeOfSaved<T>())
        : SaveValue<T>(std::move(key), std::move(defaultValue)) {
        SavedTypes::Declare(this->Key(), type);
    }

    /// The saved value, or `fallback` where the key's own default would be.
    T Or(const T& fallback) const { return SaveValue<T>(this->Key(), fallback).GetValue(); }
    bool Exists() const { return SaveManager::Instance()->HasKey(this->Key()); }
    void Delete() const { SaveManager::Instance()->DeleteKey(this->Key()); }

    /// Counts one more, and stops at the largest number rather than turn negative.
    void Increment() const requires std::same_as<T, int> {
        const int count = this->GetValue();
        this->SetValue(count == std::numeric_limits<int>::max() ? count : count + 1);
    }
};

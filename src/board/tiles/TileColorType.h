#pragma once

#include <array>

#include "engine/base/NamedEnum.h"

/// A tile of colour `None` never matches.
NAMED_ENUM(TileColorType, None, Red, Green, Blue, Yellow, Orange, Purple, Count);

inline constexpr std::array allTileColors{TileColorType::Red,    TileColorType::Green,  TileColorType::Blue,
                                          TileColorType::Yellow, TileColorType::Orange, TileColorType::Purple};
inline constexpr int numTileColors = allTileColors.size();

/// One value for each colour, and one for `None`.
template <class T>
struct PerColor : std::array<T, numTileColors + 1> {
    T& operator[](TileColorType color) { return this->at(static_cast<size_t>(color)); }
    const T& operator[](TileColorType color) const { return this->at(static_cast<size_t>(color)); }
};

/// The colour's entry in a template's list that runs from red to purple; null if it has none, as for `None`.
template <class List>
const typename List::value_type* EntryForColor(const List& list, TileColorType color) {
    const auto number = static_cast<size_t>(color);
    return number >= 1 && number <= list.size() ? &list[number - 1] : nullptr;
}

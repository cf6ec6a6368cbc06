#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "core/utilities/Randomizer.h"
#include "engine/base/Random.h"

namespace ListExtensions {

/// The rules' shuffle. No element is ever its own partner, so every one of them leaves its place.
template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    for (int index = static_cast<int>(std::ssize(list)) - 1; index > 0; --index) {
        std::iter_swap(std::begin(list) + index, std::begin(list) + Random::Range(0, index));
    }
}

}  // namespace ListExtensions

namespace ArrayExtensions {
using ListExtensions::Shuffle;
}

namespace Quarvel::Core::Extensions {
namespace ListExtensions {

/// A default value for an index outside the list.
template <class T>
T Get(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

/// Makes `index` a valid index.
template <class T>
void GrowTo(std::vector<T>& list, int index) {
    if (index >= std::ssize(list)) {
        list.resize(index + 1);
    }
}

template <class T>
void Set(std::vector<T>& list, int index, T value) {
    GrowTo(list, index);
    list.at(index) = std::move(value);
}

/// A fair shuffle, outside the seeded game.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::iter_swap(list.begin() + Randomizer::NextInt(count), list.begin() + count - 1);
    }
}

/// Fills the gap with the last element.
template <class T>
void SwapRemoveAt(std::vector<T>& list, size_t index) {
    T& gap = list.at(index);
    std::swap(gap, list.back());
    list.pop_back();
}

template <class T, std::predicate<const T&> Predicate>
void SwapRemove(std::vector<T>& list, Predicate predicate) {
    if (const auto match = std::ranges::find_if(list, predicate); match != list.end()) {
        SwapRemoveAt(list, match - list.begin());
    }
}

template <class T>
void SwapRemove(std::vector<T>& list, const T& item) {
    SwapRemove(list, [&item](const T& element) { return element == item; });
}

}  // namespace ListExtensions

namespace ListMathExtensions {

/// Wraps on overflow.
int Sum(const std::vector<int>& list);
float Sum(const std::vector<float>& list);
/// Truncated; 0 for an empty list.
int Avg(const std::vector<int>& list);
/// Not a number for an empty list.
float Avg(const std::vector<float>& list);

}  // namespace ListMathExtensions

namespace ArrayExtensions {

template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
    if (index < 0 || length < 0 || length > std::ssize(data) - index) {
        throw std::out_of_range("SubArray: the range lies outside the array");
    }
    return {data.begin() + index, data.begin() + index + length};
}

}  // namespace ArrayExtensions

namespace DictionaryExtensions {

/// Serves ordered and hashed maps alike.
template <class Map, class Key>
typename Map::mapped_type GetValueOrDefault(const Map& dictionary, const Key& key,
                                            typename Map::mapped_type defaultValue = {}) {
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? defaultValue : entry->second;
}

}  // namespace DictionaryExtensions
}  // namespace Quarvel::Core::Extensions

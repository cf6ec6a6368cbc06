#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

/// A seeded generator that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From `low` up to but excluding `high`; an empty range gives `low`.
    int Range(int low, int high);
    /// Both bounds included.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

/// The one random source of the game's rules.
namespace Random {

void Seed(std::uint64_t seed);
RandomSource& Rules();
/// For the engine's particles and shakes, so that their number never changes a game.
RandomSource& Effects();

inline int Range(int low, int high) { return Rules().Range(low, high); }
inline float Range(float low, float high) { return Rules().Range(low, high); }
inline float Value() { return Rules().Value(); }
/// One of the items, each with the same chance; throws if there are none.
template <class Items>
typename Items::value_type Pick(const Items& items) {
    return items.at(Range(0, static_cast<int>(items.size())));
}
/// Takes one of the items out of the list, each with the same chance; throws if there are none.
template <class T>
T Take(std::vector<T>& items) {
    const auto index = static_cast<std::size_t>(Range(0, static_cast<int>(items.size())));
    T taken = std::move(items.at(index));
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

}  // namespace Random

/*
 * Produces repeatable numbers from a 64-bit state that advances on each draw; the ranges and
 * shapes all draw through Next, so adding a draw shifts the later results of that source.
 */
#include "engine/base/Random.h"

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the span from the lowest to the highest int overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, and dividing by the largest such number makes 1 reachable.
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / largest;
}

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Redrawing outside points keeps the density even.
        if (SqrLength(point) <= 1) return point;
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

namespace Random {
namespace {
RandomSource rules;
RandomSource effects;
}  // namespace

void Seed(std::uint64_t seed) {
    RandomSource seeds(seed);
    rules = RandomSource(seeds.Next());
    effects = RandomSource(seeds.Next());
}

RandomSource& Rules() { return rules; }
RandomSource& Effects() { return effects; }

}  // namespace Random

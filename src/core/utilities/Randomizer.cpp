/*
 * Draws random numbers from one generator per thread, so that drawing needs no lock. Each
 * generator takes its seed from a shared, clock-seeded one on the thread's first draw. The
 * integer, whole-number float and bool functions all lead to the two-bound `NextInt`.
 */
#include "core/utilities/Randomizer.h"

#include <chrono>
#include <limits>
#include <mutex>
#include <random>

namespace Quarvel::Core::Randomizer {
namespace {

// The shared generator changes state with each draw, so the lock must cover the call. Seeding
// threads from it rather than from the clock keeps threads that start together from sharing a
// clock value.
std::mt19937::result_type NextSeed() {
    static std::mutex mutex;
    static std::mt19937 global(std::chrono::system_clock::now().time_since_epoch().count());
    const std::scoped_lock lock(mutex);
    return global();
}

std::mt19937& Local() {
    thread_local std::mt19937 local(NextSeed());
    return local;
}

}  // namespace

int NextInt() { return NextInt(std::numeric_limits<int>::max()); }

int NextInt(int maxValue) { return NextInt(0, maxValue); }

int NextInt(int minValue, int maxValue) {
    // The distribution includes both ends, hence the -1: bounds 0 and 2 give 0 or 1. Testing for
    // an empty range first also keeps the subtraction from overflowing.
    return maxValue <= minValue ? minValue : std::uniform_int_distribution(minValue, maxValue - 1)(Local());
}

void NextBytes(std::span<uint8_t> buffer) {
    for (uint8_t& byte : buffer) {
        byte = static_cast<uint8_t>(Local()());
    }
}

double NextDouble() { return std::uniform_real_distribution<double>()(Local()); }

float NextFloatNormalized() { return std::uniform_real_distribution<float>()(Local()); }

float NextFloat() { return static_cast<float>(NextInt()); }

float NextFloat(float maxValue) { return NextFloat(0, maxValue); }

float NextFloat(float minValue, float maxValue) {
    // Bounds 1.9 and 4.2 become 1 and 4, so the result is 1, 2 or 3.
    return static_cast<float>(NextInt(static_cast<int>(minValue), static_cast<int>(maxValue)));
}

bool NextBool() { return NextInt(2) == 0; }

// The draw is a whole number from 0 to 99 and the comparison includes equality: 0.25 accepts 0 to
// 25, which is 26 in a hundred.
bool NextBoolWeighted(float percent) { return NextFloat(100) <= percent * 100; }

}  // namespace Quarvel::Core::Randomizer

#pragma once

#include <cstdint>
#include <span>

/// Random numbers for any thread, seeded from the clock. The rules use `Random`, which a seed can replay.
namespace Quarvel::Core::Randomizer {

/// Upper bounds are excluded, and an empty range gives its lower bound.
int NextInt();
int NextInt(int maxValue);
int NextInt(int minValue, int maxValue);
void NextBytes(std::span<uint8_t> buffer);

/// From 0 up to, but not including, 1.
double NextDouble();
float NextFloatNormalized();

/// Whole numbers: the bounds are truncated.
float NextFloat();
float NextFloat(float maxValue);
float NextFloat(float minValue, float maxValue);

bool NextBool();
/// `percent` runs from 0 to 1; even 0 gives true once in a hundred.
bool NextBoolWeighted(float percent);

}  // namespace Quarvel::Core::Randomizer

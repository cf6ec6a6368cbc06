#pragma once

#include <string>

enum class LevelType { Normal, Challenge, UnlockGate, AdventCalendar };

/// A raw level index tells the kind of level by its range. A negative one stands for the level being played.
namespace LevelIndex {

constexpr int challengeLevelIdxBase = 100000;
constexpr int unlockGateLevelIdxBase = 200000;
constexpr int adventcalendarLevelIdxBase = 300000;
/// Levels per unlock gate.
constexpr int unlockGateLevelPackIdxBase = 100;

LevelType GetLevelType(int rawIndex = -1);
/// The level's index among those of its kind.
int RealLevelIdx(int rawIndex = -1);
std::string BaseLevelPathName(int rawIndex = -1);

}  // namespace LevelIndex

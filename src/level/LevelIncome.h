#pragma once

/// The parts of a won level's pay, which the tally counts up and the win panel grants.
namespace LevelIncome {

int LevelReward();
/// Grows with the root of the moves left, so that an easy level does not pay out of all measure.
int ExtraMoveBonus();
/// For each special tile that fires after the goals are met.
int ComboBonus();
int CastleStars();
int StarBonus();

}  // namespace LevelIncome

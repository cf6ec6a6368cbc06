#pragma once

#include <map>

/// Brings the saves of older versions forward, and leaves word of it for the castle.
namespace SaveMigrationManager {

inline constexpr char UPGRADING_FROM_VERSION_14_SAVE_KEY[] = "upgradingFromVersion14";
inline constexpr char UPGRADING_FROM_VERSION_15_SAVE_KEY[] = "upgradingFromVersion15";

/// How many coins a player is expected to have at some level.
struct ApproximateSoftCurrency {
    int averageSC = 0;
    int highSC = 0;
};

/// A version that has no step of its own is left as it is.
void Migrate(int savedVersion, int newVersion);

/// Set by the step from version 13, until the castle has shown its message.
bool IsShowingGameLoopAtStart();
void SetShowingGameLoopAtStart(bool isShowing);
bool UpgradingFromVersion14();
void SetUpgradingFromVersion14(bool isUpgrading);
bool UpgradingFromVersion15();
void SetUpgradingFromVersion15(bool isUpgrading);

/// By level index; the yardstick for reimbursing items that an update has deleted.
const std::map<int, ApproximateSoftCurrency>& ScPerLevel();
/// Rebuilds `ScPerLevel` from its table.
void UpdateValues();

}  // namespace SaveMigrationManager

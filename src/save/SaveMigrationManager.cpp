/*
 * Moves a loaded save of version 13, 14 or 15 to the new version in one step, and holds the coin
 * table by level. `SaveManager::Load` calls `Migrate` once the values are in memory; a step
 * changes them, leaves a flag, then stamps the version and writes at once. The flags for 14 and 15
 * are saved values and outlast a restart, while the one for 13 lives only in the world's state.
 */
#include "save/SaveMigrationManager.h"

#include "config/SaveFileKeys.h"
#include "config/TutorialId.h"
#include "data/ConfigManager.h"
#include "save/SaveManager.h"

namespace SaveMigrationManager {
namespace {

using enum TutorialId;

// Each name doubles as a save key through `EnumName`, so renaming an enumerator changes the key
// that is written.
constexpr TutorialId preMatch3Tutorials_version14[] = {Dust,
                                                       StarStartRoom,
                                                       ReceiveCharacterMission,
                                                       MissionPopupGameLoopSequence,
                                                       OpenCharacterMission,
                                                       WinDialogues,
                                                       OpenShop,
                                                       SelectItemCategory,
                                                       SelectItemPurchase,
                                                       DecoPurchaseSequence,
                                                       ConfirmPurchase,
                                                       DecoDialogues,
                                                       LaunchPuzzleLevel};

struct State {
    bool isShowingGameLoopAtStart = false;
    std::map<int, ApproximateSoftCurrency> scPerLevel;
};

// Stamping comes first, so that one write carries both the step's changes and the new version. If
// that write fails, the file keeps its old version and the step runs again on the next load, which
// does no harm because the steps set fixed values.
void SaveAs(int newVersion) {
    SaveManager::Instance()->SetSaveVersion(newVersion);
    SaveManager::Instance()->Save();
}

// Goes straight to the new version: from 13 to 16 the steps for 14 and 15 do not run, and their
// flags stay unset.
void MigrateFrom13(int newVersion) {
    for (const TutorialId tutorial : preMatch3Tutorials_version14)
        SaveManager::Instance()->SetBool(EnumName(tutorial), true);
    SetShowingGameLoopAtStart(true);
    // Stored as null, which `GetString` reads as the empty text and `GetNullableString` can still
    // tell from one.
    SaveManager::Instance()->SetString(GameConstants::SaveFileKeys::CurrentTutorial, std::nullopt);
    SaveAs(newVersion);
}

void MigrateFrom14(int newVersion) {
    SetUpgradingFromVersion14(true);
    SaveAs(newVersion);
}

void MigrateFrom15(int newVersion) {
    SetUpgradingFromVersion15(true);
    SaveAs(newVersion);
}

}  // namespace

// Any other version, such as 0 or 12, falls through with neither values nor version changed, so
// the same call comes again on the next load.
void Migrate(int savedVersion, int newVersion) {
    switch (savedVersion) {
        case 13: return MigrateFrom13(newVersion);
        case 14: return MigrateFrom14(newVersion);
        case 15: return MigrateFrom15(newVersion);
    }
}

bool IsShowingGameLoopAtStart() { return WorldState<State>().isShowingGameLoopAtStart; }

void SetShowingGameLoopAtStart(bool isShowing) { WorldState<State>().isShowingGameLoopAtStart = isShowing; }

bool UpgradingFromVersion14() { return SaveManager::Instance()->GetBool(UPGRADING_FROM_VERSION_14_SAVE_KEY); }

void SetUpgradingFromVersion14(bool isUpgrading) {
    SaveManager::Instance()->SetBool(UPGRADING_FROM_VERSION_14_SAVE_KEY, isUpgrading);
}

bool UpgradingFromVersion15() { return SaveManager::Instance()->GetBool(UPGRADING_FROM_VERSION_15_SAVE_KEY); }

void SetUpgradingFromVersion15(bool isUpgrading) {
    SaveManager::Instance()->SetBool(UPGRADING_FROM_VERSION_15_SAVE_KEY, isUpgrading);
}

// Empty until `UpdateValues` has run. The reference is to the live map, so entries found in it do
// not survive a rebuild.
const std::map<int, ApproximateSoftCurrency>& ScPerLevel() { return WorldState<State>().scPerLevel; }

void UpdateValues() {
    const ConfigData& table = ConfigManager::SCPerLevel();
    auto& scPerLevel = WorldState<State>().scPerLevel;
    scPerLevel.clear();
    for (const ConfigData::Row& row : table) {
        // A row whose id is not a number is logged and skipped; the other rows still load.
        if (const std::optional<int> level = Strings::ParseInt(row.id)) {
            scPerLevel[*level] = {table.GetInt(row.id, "averageSC"), table.GetInt(row.id, "highSC")};
        } else {
            Log::Error("[SaveMigrationManager] {} is not a level number", row.id);
        }
    }
}

}  // namespace SaveMigrationManager

/*
 * Builds the levels of one table and then gives them coins from a separate reward file. Rows are
 * paired by position in both steps, so an unreadable row stays as a blank entry. LoadLevels has to
 * come first, because SetLevelRewards fills existing entries and adds none.
 */
#include "economy/tables/LevelEntryList.h"

#include "economy/tables/TableReading.h"

using namespace TableReading;

void LevelRewardList::LevelReward::Describe(TypeBuilder<LevelReward>& type) {
    type.Field("level", &LevelReward::level).Field("reward", &LevelReward::reward);
}

std::string LevelEntryList::LevelEntry::ToString() const {
    return fmt::format("[LevelEntry] level: {}, old level: {}", level, oldLevel);
}

LevelEntryList LevelEntryList::LoadLevels(const ConfigData& table) {
    return {ReadRows(table, "the level table", ParseLevelEntry, BadRow::KeepBlank)};
}

// Only powerupsMatchGoal may be left out; without any other attribute Text throws and LoadLevels
// keeps a blank entry. The reward stays empty until SetLevelRewards.
LevelEntryList::LevelEntry LevelEntryList::ParseLevelEntry(const std::string& key, const ConfigData::Attributes& row) {
    return {.level = key,
            .oldLevel = Text(row, "oldLevel"),
            .layout = Text(row, "layout"),
            .spawners = Text(row, "spawners"),
            .eligibleSpawners = Text(row, "eligibleSpawners"),
            .maxColors = Text(row, "maxColors"),
            .win = Text(row, "win"),
            .lose = Text(row, "lose"),
            .reward = {},
            .specials = Text(row, "specials"),
            .avatar = Text(row, "avatar"),
            .powerupsMatchGoal = row.contains("powerupsMatchGoal") ? Text(row, "powerupsMatchGoal") : ""};
}

void LevelEntryList::SetLevelRewards(std::string_view rewardFile, int offset) {
    // A refused reward keeps its place, so that the rows after it still pair with their levels.
    const LevelRewardList rewards{ReadRecords<LevelRewardList::LevelReward>(
        rewardFile, "levelRewards", BadRow::KeepBlank,
        [](const LevelRewardList::LevelReward& row) { RequireAtLeast("reward", row.reward, 0); })};
    // Ends with the shorter side: with 12 levels and offset 10, rows 0 and 1 go to entries 10 and
    // 11 and later rows are ignored. The row's own level number plays no part.
    for (std::size_t row = 0; row < rewards.levelRewards.size() && row + offset < levels.size(); ++row) {
        // A refused row is blank, with a reward of 0, so its level gets "Coins(0)".
        levels[row + offset].reward = fmt::format("Coins({})", rewards.levelRewards[row].reward);
    }
}

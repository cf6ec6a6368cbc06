/*
 * Loads the story steps, the story cooldowns and the waking rewards. The first two come from
 * record files whose fields Describe binds by name, the third from a configuration table. Refused
 * rows are logged and left out, so a position in a list need not be the row's position in its
 * source.
 */
#include "economy/tables/CharacterTables.h"

#include "data/ConfigManager.h"
#include "economy/tables/TableReading.h"

using namespace TableReading;

void StoryInfo::Describe(TypeBuilder<StoryInfo>& type) {
    type.Field("id", &StoryInfo::id).Field("anim", &StoryInfo::anim);
    type.Field("other", &StoryInfo::other).Field("time", &StoryInfo::time);
}

void StoryCooldown::Describe(TypeBuilder<StoryCooldown>& type) {
    type.Field("id", &StoryCooldown::id).Field("number", &StoryCooldown::number);
    type.Field("type", &StoryCooldown::type).Field("priority", &StoryCooldown::priority);
}

std::vector<StoryInfo> LoadStoryData() { return ReadRecords<StoryInfo>("storyInfos", "storyInfos"); }

std::vector<StoryCooldown> LoadStoryCooldownData() {
    // A negative number drops the row; 0 passes.
    return ReadRecords<StoryCooldown>("storyCooldown", "storyCooldown", BadRow::Skip,
                                      [](const StoryCooldown& row) { RequireAtLeast("number", row.number, 0); });
}

std::vector<WakeReward> LoadWakeRewardsData() {
    const auto parse = [](const std::string& key, const ConfigData::Attributes& row) {
        // The row's key is itself the hours: key "8" gives hoursAway 8. The values are matched by
        // position, so they must keep the struct's field order.
        return WakeReward{Integer(key), Integer(row, "softCurrencyValue"), Integer(row, "softCurrencyCount")};
    };
    return ReadRows(ConfigManager::WakeRewards(), "wakeRewards", parse);
}

#pragma once

#include <vector>

#include "data/ConfigData.h"

template <class T>
class TypeBuilder;

/// The coins of the levels of one table, as a reward file has them; its rows pair with the levels by position.
struct LevelRewardList {
    struct LevelReward {
        static void Describe(TypeBuilder<LevelReward>& type);
        int level = 0;
        int reward = 0;
    };
    std::vector<LevelReward> levelRewards;
};

/// The levels of one table, found by their position in it.
struct LevelEntryList {
    /// One level as the table has it.
    struct LevelEntry {
        std::string ToString() const;

        std::string level;
        std::string oldLevel;
        std::string layout;
        std::string spawners;
        std::string eligibleSpawners;
        std::string maxColors;
        std::string win;
        std::string lose;
        std::string reward;
        std::string specials;
        std::string avatar;
        std::string powerupsMatchGoal;
    };

    /// A bad row leaves a blank entry, so that the levels after it keep their numbers.
    static LevelEntryList LoadLevels(const ConfigData& table);
    /// Throws when an attribute is missing.
    static LevelEntry ParseLevelEntry(const std::string& key, const ConfigData::Attributes& row);

    /// Pairs the rows of a reward file with the entries from position `offset` on.
    void SetLevelRewards(std::string_view rewardFile, int offset);

    std::vector<LevelEntry> levels;
};

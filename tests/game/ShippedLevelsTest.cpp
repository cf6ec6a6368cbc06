/*
 * Loads the shipped levels one after another in a single game to check their goals, then leaves
 * whole playthroughs to the separate playtest program. That part runs once per bot, through a
 * shell command whose output is read as one JSON object per line.
 */
#include "data/ConfigManager.h"
#include "game/GameTest.h"
#include "level/CurrentLevel.h"
#include "support/Folders.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int levelCount = 100;

using ShippedLevelsTest = GameTest;

TEST_F(ShippedLevelsTest, EachHasGoalsThatCanBeShownAndExplained) {
    Start();
    game->AwaitPlayer();
    // The table holds one entry more than there are levels: 101 for 100.
    ASSERT_EQ(ConfigManager::Levels().DataCount() - 1, levelCount);
    ASSERT_EQ(ConfigManager::General().GetInt("MAX_NUMBER_OF_LEVELS"), levelCount);

    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(level);
        Do(fmt::format("level {}", level));
        const WinConditionList& goals = CurrentLevel::Goals();
        EXPECT_THAT(goals.GetNumConditions(), testing::AllOf(testing::Ge(1), testing::Le(WinConditionList::maxSlots)));
        // Lose reasons and objectives share one list, so that both are searched for the
        // placeholder word.
        std::vector<std::string> texts = goals.GetLoseReasons();
        for (int slot = 0; slot < goals.GetNumConditions(); ++slot) {
            EXPECT_TRUE(goals.GetThumbnail(slot));
            EXPECT_FALSE(goals.IsCompleted(slot));
            texts.push_back(goals.GetObjectiveString(slot));
        }
        for (const std::string& text : texts) EXPECT_THAT(Strings::ToLower(text), Not(HasSubstr("unused")));
    }
}

/// A sample of the soak, for one bot.
class SoakTest : public testing::TestWithParam<std::string> {
protected:
    /// The number of runs on each line that it prints; the test fails if one of them did.
    static std::vector<int> Soak(std::string_view options) {
        const std::string command =
            fmt::format("'{}' soak {} --bot {} --jobs 2", (BuildFolder() / "playtest").string(), options, GetParam());
        std::FILE* program = popen(command.c_str(), "r");
        if (!program) throw std::runtime_error("cannot start " + command);
        std::vector<int> runs;
        // A line must fit in 255 characters with its newline; fgets would split a longer one, and
        // the pieces would not parse.
        for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), program);) {
            runs.push_back(Json::Parse(line.data())["runs"].AsInt());
        }
        EXPECT_EQ(pclose(program), 0);
        return runs;
    }
};

// One seed gives a line per level with one run on it, while the mixed soak below gives a single
// line for its 20 runs.
TEST_P(SoakTest, GetsThroughEveryLevel) { EXPECT_EQ(Soak("--seeds 1"), std::vector(levelCount, 1)); }

TEST_P(SoakTest, GetsThroughRandomMixesOfFeatures) { EXPECT_EQ(Soak("--mixed --seeds 20"), std::vector{20}); }

// The bot's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Bots, SoakTest, testing::Values("greedy", "random", "monkey"),
                         [](const auto& bot) { return bot.param; });

}  // namespace

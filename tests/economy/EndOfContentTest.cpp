/*
 * Checks the challenge played after the last normal level: which version is open, which level is
 * played, how keys pay out and when its popups appear. The fixture writes small tables that take
 * effect at the next launch, so a test that replaces one does so before launching. The launch
 * helper resets the manager, starts the game, lets the manager read its values and moves the
 * player past the normal levels. From there the tests steer by writing the saved version and level
 * or by moving the clock, and they step a frame before looking for a popup.
 */
#include "economy/EconomyTest.h"
#include "economy/challenge/EndOfContentEndedPopup.h"
#include "economy/challenge/EndOfContentManager.h"
#include "economy/challenge/EndOfContentTimerPopup.h"
#include "economy/challenge/GrowlenModePopup.h"
#include "save/SaveKeys.h"

namespace {

using Manager = EndOfContentManager;

// The win text carries the level's number, so a test can tell from it which row was played. The
// raw string needs its own delimiter because the text after "Blue" contains a bracket followed by
// a quote, which would end a plain one.
std::string ChallengeLevel(int number) {
    return fmt::format(R"json({{"level": "{0}", "oldLevel": "", "layout": "1", "spawners": "#", "eligibleSpawners": "0",
        "maxColors": "4", "win": "Blue({0})", "lose": "Moves(9)", "specials": "", "avatar": "Growlen"}})json",
                       number);
}

// `keys` is a running total, not a price on top of the chest before: with chests at 2 and 4, the
// second opens two keys after the first.
std::string EndOfContentChest(int number, int keys, int coins) {
    return fmt::format(R"({{"chestNumber": "{}", "keysToUnlock": "{}", "softCurrencyReward": "{}",
        "hardCurrencyReward": "1", "powerup1": "1", "powerup2": "0", "powerup3": "0", "powerup4": "2"}})",
                       number, keys, coins);
}

// Takes 64 bits because some end times, such as 4'102'444'800, do not fit in an int. The value is
// written as quoted text, as the other table fields are.
std::string Setting(const std::string& id, std::int64_t value) {
    return fmt::format(R"({{"id": "{}", "value": "{}"}})", id, value);
}

/// Three normal levels, four challenge levels with chests at 2 and 4 keys; version 1 ended a day before the start.
class EndOfContentTest : public EconomyTest {
protected:
    static constexpr int day = 86'400;

    EndOfContentTest() {
        SetTable("endOfContentLevels",
                 Strings::Join({ChallengeLevel(1), ChallengeLevel(2), ChallengeLevel(3), ChallengeLevel(4)}, ","));
        SetTable("endOfContentRewards",
                 Strings::Join({EndOfContentChest(1, 2, 100), EndOfContentChest(2, 4, 300)}, ","));
        // Version 1 ends at 1'799'913'600 and version 2 at 1'800'864'000. Version 3 has no row on
        // purpose, which makes it the version without an end.
        SetTable("endOfContentConfiguration",
                 Strings::Join({Setting("EOC_END_TIME_EPOCH_SECONDS_1", startTime - day),
                                Setting("EOC_END_TIME_EPOCH_SECONDS_2", startTime + 10 * day),
                                Setting("EOC_MAX_TIME_TO_DISPLAY_HOURS", 24)},
                               ","));
        SetTable("otherIncomes", Setting("COINS_RECIEVED_PER_KEY", 15));
    }

    // The reset comes first because the manager's values are static and a test may launch more
    // than once. Level 4 is one past the three normal levels.
    void LaunchPastTheLastLevel(int secondsLater = 0) {
        Manager::Reset();
        Launch(secondsLater);
        Manager::UpdateValues();
        player->SetLevel(4);
    }

    // Leaves the player in the challenge's context, which later checks in a test may rely on.
    std::string PlayedLevel() {
        player->LoadGameScene(GameManager::LevelContext::EndOfContent);
        return player->GetCurrentLevel().win;
    }
};

}  // namespace

TEST_F(EndOfContentTest, VersionsEndAtTheirTimesAndTheDefaultIsTheFirstOpenOne) {
    LaunchPastTheLastLevel();
    EXPECT_EQ(Manager::maxEndOfContentLevel, 4);
    EXPECT_TRUE(Manager::IsEventOver(1));
    EXPECT_FALSE(Manager::IsEventOver(2));
    EXPECT_FALSE(Manager::IsEventOver(3)) << "a version without an end time never ends";
    EXPECT_EQ(Manager::EndOfContentVersion(), 2);
    EXPECT_FALSE(Manager::IsLowOnTime());
    // One hour of version 2 is left, inside the 24 hours of the display setting; at the launch it
    // was ten days, or 240 hours.
    SetClock(10 * day - 3600);
    EXPECT_TRUE(Manager::IsLowOnTime());
    SetClock(10 * day + 1);
    EXPECT_FALSE(Manager::IsLowOnTime());
    // The highest version is 3 although the table holds end times for 1 and 2 alone.
    EXPECT_EQ(Manager::GetHighestEndOfContentVersion(), 3);
}

TEST_F(EndOfContentTest, TheFirstRunPlaysInListOrderAndTheLevelIsClamped) {
    LaunchPastTheLastLevel();
    // Levels 0 and 9 lie outside the list of four and are pulled to its ends, 1 and 4.
    for (const auto& [level, win] : std::vector<std::pair<int, std::string>>{
             {0, "Blue(1)"}, {1, "Blue(1)"}, {3, "Blue(3)"}, {4, "Blue(4)"}, {9, "Blue(4)"}}) {
        SaveKeys::EndOfContentLevel.SetValue(level);
        EXPECT_EQ(PlayedLevel(), win) << "challenge level " << level;
    }
    // The context is still the challenge's, left by the last PlayedLevel call, and the saved level
    // is still 9.
    EXPECT_EQ(player->CurrentLevelBucket(), GameManager::LevelBucket::EOC);
    EXPECT_EQ(player->GetLevelType(), "EndOfContent");
    // The number is reported as saved; the clamp to 4 affects just the level that is played.
    EXPECT_EQ(player->GetCurrentLevelNum(), 9);

    player->LoadGameScene(GameManager::LevelContext::Default);
    EXPECT_EQ(player->GetCurrentLevel().win, "Red(3)") << "the last normal level, out of the challenge's bucket";
    EXPECT_EQ(player->CurrentLevelBucket(), GameManager::LevelBucket::Current);
    EXPECT_EQ(player->GetCurrentLevelNum(), 4);
}

TEST_F(EndOfContentTest, AReplayRunKeepsItsShuffledOrderAcrossARestart) {
    LaunchPastTheLastLevel();
    // A save that stopped in version 1, which is over, makes the update move on to version 2 and
    // begin a replay at level 0.
    SaveKeys::EndOfContentVersion.SetValue(1);
    SaveKeys::EndOfContentLevel.SetValue(3);
    ASSERT_TRUE(Manager::UpdateEndOfContentVersion());
    EXPECT_EQ(Manager::EndOfContentVersion(), 2);
    EXPECT_EQ(Manager::EndOfContentLevel(), 0);
    const Manager::LevelMap order = Manager::EndOfContentReplayShuffledLevelMap();
    ASSERT_EQ(order.size(), 4u);
    // The set drops duplicates, so four entries that give exactly 1 to 4 prove that the order
    // neither repeats nor misses a level.
    std::set<int> levels;
    for (const auto& [key, level] : order) levels.insert(level);
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4}));
    EXPECT_FALSE(Manager::UpdateEndOfContentVersion()) << "the open version is already played";
    Save().Save();

    // The launch resets the manager, so the order compared below has to come from the save and not
    // from memory.
    LaunchPastTheLastLevel();
    EXPECT_EQ(Manager::EndOfContentReplayShuffledLevelMap(), order);
    for (int level = 1; level <= 4; ++level) {
        SaveKeys::EndOfContentLevel.SetValue(level);
        // The map's keys are level numbers written as text, hence the conversion.
        EXPECT_EQ(PlayedLevel(), fmt::format("Blue({})", order.at(std::to_string(level))));
    }
}

TEST_F(EndOfContentTest, ADamagedReplayOrderIsReadAsListOrder) {
    LaunchPastTheLastLevel();
    // The text breaks off after its first pair. That pair would send level 1 to level 3, yet
    // Blue(1) is expected: nothing is taken from a map that cannot be read whole.
    SaveKeys::EndOfContentReplayShuffledLevelMap.SetValue("{\"1\": 3,");
    // Makes the manager read the saved order again instead of using one that it already holds.
    Manager::Reset();
    SaveKeys::EndOfContentLevel.SetValue(1);
    EXPECT_EQ(PlayedLevel(), "Blue(1)");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(EndOfContentTest, TheEndOfAVersionPaysTheKeysBeyondTheLastChestOnce) {
    // Keys count from the last chest reached, at 15 coins each: 1 key is below the first chest and
    // pays 15, 3 keys are one past the chest at 2 and pay 15, while 2 and 4 land on a chest and
    // pay nothing.
    for (const auto& [keys, coins] : std::vector<std::pair<int, int>>{{0, 0}, {1, 15}, {2, 0}, {3, 15}, {4, 0}}) {
        LaunchPastTheLastLevel();
        EXPECT_EQ(Manager::CoinsForKeys(keys), coins) << keys << " keys";
    }

    LaunchPastTheLastLevel();
    SaveKeys::EndOfContentVersion.SetValue(1);
    SaveKeys::EndOfContentLevel.SetValue(4);  // three keys, one beyond the chest at two
    const int before = player->Coins();
    ASSERT_TRUE(Manager::CheckShowEndOfContentFinished());
    Step();
    const Ref<MessagePopup> popup = FindComponent<MessagePopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(player->Coins(), before) << "paid only as the popup closes";
    popup->OkButton();
    Step();
    // Coins on the floor are counted too, since the payment may not have been picked up yet.
    EXPECT_EQ(player->Coins() + player->GroundCoins(), before + 15);
    EXPECT_TRUE(Manager::DisplayedEndOfContentFinished());
    EXPECT_FALSE(Manager::CheckShowEndOfContentFinished());
}

TEST_F(EndOfContentTest, WinningAChallengeLevelGivesAKeyThatThePopupShows) {
    LaunchPastTheLastLevel();
    EXPECT_FALSE(Manager::DisplayedEndOfContentFinished());
    Manager::SaveEndOfContentVersionForFirstPlaythrough();
    EXPECT_TRUE(SaveKeys::EndOfContentVersion.Exists());
    // No level is played here: opening the popup is enough to set the level to 1 and switch the
    // context.
    ShowGrowlenModePopup();
    Step();
    EXPECT_EQ(Manager::EndOfContentLevel(), 1) << "the run starts as the popup opens";
    EXPECT_EQ(Manager::LastEndOfContentRegularLevel(), 4);
    EXPECT_EQ(player->CurrentLevelContext(), GameManager::LevelContext::EndOfContent);
    EXPECT_EQ(player->GetLevelName(), "Growlen's Trial 1");
}

TEST_F(EndOfContentTest, TheTimeWarningWaitsItsTurnAndOnlyThenCountsAsShown) {
    LaunchPastTheLastLevel();
    // Occupies the screen, so that the warning asked for next has to wait.
    ShowEndOfContentEndedPopup(0, {});
    Step();
    int displayed = 0;
    int answered = 0;
    // The first callback runs when the warning is answered, the second when it appears. Counting
    // both shows that a waiting warning has triggered neither.
    ShowEndOfContentTimeWarningPopup([&] { ++answered; }, [&] { ++displayed; });
    Step();
    EXPECT_EQ(displayed, 0) << "another popup is on screen";

    FindComponent<EndOfContentEndedPopup>()->OkButton();
    Step();
    const Ref<EndOfContentTimerPopup> warning = FindComponent<EndOfContentTimerPopup>();
    ASSERT_TRUE(warning);
    EXPECT_EQ(displayed, 1);
    warning->OkButton();
    Step();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(displayed, 1);
}

TEST_F(EndOfContentTest, EndTimesAreReadAsTheWholeSecondsTheyAre) {
    // Replaces the constructor's table, so it must come before the launch. Row 3 has a fraction
    // and row 4 is a word; both are refused, read as 0 and logged.
    SetTable("endOfContentConfiguration",
             Strings::Join({Setting("EOC_END_TIME_EPOCH_SECONDS_1", 1'806'580'800),
                            Setting("EOC_END_TIME_EPOCH_SECONDS_2", 4'102'444'800),
                            R"({"id": "EOC_END_TIME_EPOCH_SECONDS_3", "value": "1806580800.5"})",
                            R"({"id": "EOC_END_TIME_EPOCH_SECONDS_4", "value": "soon"})",
                            Setting("EOC_MAX_TIME_TO_DISPLAY_HOURS", 24)},
                           ","));
    LaunchPastTheLastLevel();
    // A float holds the first as 1806580736, and the second not at all as an int.
    for (const auto& [version, end] :
         std::vector<std::pair<int, std::int64_t>>{{1, 1'806'580'800}, {2, 4'102'444'800}, {3, 0}, {4, 0}}) {
        EXPECT_EQ(Manager::GetEndTime(version), end) << "version " << version;
    }
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    for (const auto& [error, row] :
         {std::pair{errors[0], "EOC_END_TIME_EPOCH_SECONDS_3"}, std::pair{errors[1], "EOC_END_TIME_EPOCH_SECONDS_4"}}) {
        EXPECT_THAT(error, testing::AllOf(testing::HasSubstr(row), testing::HasSubstr("endOfContentConfiguration"),
                                          testing::HasSubstr("not a whole number")));
    }

    // SetClock counts from `startTime`, so the absolute moment is turned into a distance from it.
    // At exactly its end second the version is still open.
    SetClock(1'806'580'800 - startTime);
    EXPECT_FALSE(Manager::IsEventOver(1)) << "it closes at its second, not 64 s before";
    SetClock(1'806'580'801 - startTime);
    EXPECT_TRUE(Manager::IsEventOver(1));
    EXPECT_FALSE(Manager::IsEventOver(2));
    EXPECT_EQ(Manager::EndOfContentVersion(), 2);
    EXPECT_FALSE(Manager::IsLowOnTime());
    // About 26'572 days remain, more seconds than 32 bits hold. The display stops at 2'147'483'647
    // seconds, which is 24'855 days and 3 hours.
    EXPECT_EQ(Manager::GetTimeRemaining(), "24855d 03h") << "the longest countdown that the display holds";
}

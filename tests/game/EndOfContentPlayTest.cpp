#include "economy/challenge/EndOfContentManager.h"
#include "game/RoomTest.h"
#include "playtest/IsoTime.h"
#include "save/SaveKeys.h"

namespace {

constexpr char growlen[] = "GrowlenModePopup(Clone)";
constexpr char endOfContentChestPopup[] = "ChestUnlockedPopup(Clone)";
/// Inside the version of Growlen's trials that closes on the first of July 2030 at noon.
constexpr char springMorning[] = "2030-05-17T08:00:00Z";
constexpr char afterItsEnd[] = "2030-07-01T13:00:00Z";

/// A player who has won every normal level, and goes on into Growlen's trials by touches alone.
class EndOfContentPlayTest : public RoomTest {
protected:
    void SetUp() override {}

    /// A restart at that moment with the same save; `atTitle` runs before Play is pressed.
    void EnterCastleAt(const std::string& moment, const Callback& atTitle = {}) {
        EnterCastle(
            [&] {
                if (!Player().HasCompletedAllNormalLevels()) Player().SetLevel(Player().Level() + 1000);
                if (atTitle) atTitle();
            },
            ParseIsoTime(moment));
        // Whatever else the day brings is put aside: the version's gift, the plates, the calendar, an event.
        for (const char* other :
             {"ChangelogPopup(Clone)/Panel/Answers/Ok", "EventKeyCollectionPopup(Clone)/Panel/Close",
              "DailyRewardsPopup(Clone)/Panel/Close", "CalendarRewardsPopup(Clone)/Panel/Answers/Ok",
              "MessagePopup(Clone)/Panel/Answers/Cancel"}) {
            if (Shows(other)) Tap(other);
        }
    }

    /// The level that the challenge plays next, by its number in the challenge's list.
    static std::string NextLevel() {
        Player().SetCurrentLevelContext(GameManager::LevelContext::EndOfContent);
        return Player().GetCurrentLevel().level;
    }

    /// From the challenge's popup to the room again, trying as often as it takes; answers the level played.
    std::string WinTrial() {
        Tap(fmt::format("{}/Panel/Answers/Ok", growlen));
        const std::string played = Player().GetCurrentLevel().level;
        WinOnBoard("the trial", 20);
        WaitForRoom();
        Do("wait 3");
        return played;
    }

    static int Hammers() { return Player().GetNumPowerups(GameManager::Powerups::Hammer); }
};

}  // namespace

TEST_F(EndOfContentPlayTest, TheTrialsTakeOverPlayOpenTheirChestsAndPayTheSpareKeysAtTheEnd) {
    EnterCastleAt(springMorning);
    EXPECT_FALSE(Shows(growlen)) << "nothing until Play is pressed";
    EXPECT_TRUE(Shows("PlayFlow/EndOfContent"));
    Tap("PlayButton");
    EXPECT_EQ(TextOf("Ribbon/Title"), "Every level won!");
    Tap("Answers/Ok");
    ASSERT_TRUE(Shows(growlen));
    EXPECT_EQ(TextOf("Totals/Text"), "0 / 9");

    // The first run plays the challenge's levels in list order; the third key opens the first chest.
    const int hammers = Hammers();
    EXPECT_EQ(WinTrial(), "1");
    EXPECT_EQ(TextOf("Totals/Text"), "1 / 9");
    Tap(fmt::format("{}/Panel/Close", growlen));
    Tap("PlayFlow/EndOfContent");
    EXPECT_EQ(WinTrial(), "2");
    Tap(fmt::format("{}/Panel/Close", growlen));
    Do("quit");

    EnterCastleAt(springMorning);
    Tap("PlayFlow/EndOfContent");
    EXPECT_EQ(TextOf("Totals/Text"), "2 / 9") << "kept across a restart";
    EXPECT_EQ(WinTrial(), "3");
    ASSERT_TRUE(Shows(endOfContentChestPopup)) << "three keys open the first chest";
    EXPECT_EQ(Hammers(), hammers);
    Tap(fmt::format("{}/Panel/Answers/Ok", endOfContentChestPopup));
    EXPECT_EQ(Hammers(), hammers + 1);
    EXPECT_EQ(WinTrial(), "4");
    EXPECT_FALSE(Shows(endOfContentChestPopup)) << "four keys reach no chest";
    Tap(fmt::format("{}/Panel/Close", growlen));
    Do("quit");

    // The version closes with one key beyond the first chest.
    EnterCastleAt(afterItsEnd);
    ASSERT_TRUE(Shows("EndOfContentEndedPopup(Clone)"));
    EXPECT_EQ(TextOf("EndOfContentEndedPopup(Clone)/Panel/Reward"), "x25");
    const int coins = Player().Coins() + Player().GroundCoins();
    Tap("EndOfContentEndedPopup(Clone)/Panel/Answers/Ok");
    EXPECT_EQ(Player().Coins() + Player().GroundCoins(), coins + 25);
    EXPECT_FALSE(Shows("PlayFlow/EndOfContent")) << "the ended run's button goes";
    Do("quit");
    EnterCastleAt(afterItsEnd);
    EXPECT_FALSE(Shows("EndOfContentEndedPopup(Clone)")) << "paid once";

    // New normal levels won since bring the next version, whose levels come in an order of their own.
    EnterCastleAt(afterItsEnd, [] { SaveKeys::LastEndOfContentRegularLevel.SetValue(Player().Level() - 1); });
    ASSERT_TRUE(Shows(growlen));
    EXPECT_EQ(TextOf("Totals/Text"), "0 / 9");
    const EndOfContentManager::LevelMap order = EndOfContentManager::EndOfContentReplayShuffledLevelMap();
    ASSERT_EQ(order.size(), 9u);
    EXPECT_EQ(WinTrial(), std::to_string(order.at("1")));
    Tap(fmt::format("{}/Panel/Close", growlen));
    Do("quit");

    EnterCastleAt(afterItsEnd);
    EXPECT_EQ(EndOfContentManager::EndOfContentReplayShuffledLevelMap(), order) << "kept across a restart";
    EXPECT_EQ(NextLevel(), std::to_string(order.at("2")));
}

/*
 * Plays a month of daily starts on one save folder and checks what the calendar popup pays. Each
 * start moves the clock by whole days, deals with whatever comes before the calendar, and leaves
 * its popup open for the test to close. The test compares the player's wealth around that tap with
 * the reward that the calendar names. A second start on the same day then shows that a step is not
 * given twice.
 */
#include "economy/calendar/CalendarRewardsManager.h"
#include "economy/daily/DailyRewardsPopup.h"
#include "game/RoomTest.h"
#include "playtest/IsoTime.h"
#include "save/SaveKeys.h"

namespace {

using namespace std::chrono;

constexpr char calendarPopup[] = "CalendarRewardsPopup(Clone)";

/// A player who comes back to the castle every morning for a month, by touches alone.
class CalendarPlayTest : public RoomTest {
protected:
    // Nothing starts here, because each start needs its own day.
    void SetUp() override {}

    void EnterCastleOnDay(int dayNumber) {
        // The folder is shared by all starts of a test, so progress carries over, while the clock
        // is counted from a fixed morning and not from the previous start.
        Start({.data = saveFolder.Path(), .clock = *ParseIsoTime("2031-03-03T10:00:00Z") + days(dayNumber)});
        Do("until visible Play");
        Player().DustRoom();
        SkipTutorials();
        if (Player().Level() < 3) Player().SetLevel(3);
        Do("tap Play");
        WaitForRoom();
        // The version's gift and the day's plates come first; the calendar waits behind them.
        for (const char* other : {"ChangelogPopup(Clone)/Panel/Answers/Ok", "DailyRewardsPopup(Clone)/Panel/Close"}) {
            if (Shows(other)) Tap(other);
        }
    }

    /// Coins, crystals and the four boosters, with what still lies on the floor.
    static std::array<int, 6> Wealth() {
        const GameManager& player = Player();
        using enum GameManager::Powerups;
        return {player.Coins() + player.GroundCoins(), player.HardCurrency() + player.GroundCrystals(),
                player.GetNumPowerups(Hammer),         player.GetNumPowerups(ColorBomb),
                player.GetNumPowerups(Directional),    player.GetNumPowerups(Bomb)};
    }

    static std::array<int, 6> With(std::array<int, 6> wealth, const CalendarRewardModel& reward) {
        const std::map<std::string, int> slots = {{"SoftCurrency", 0},       {"HardCurrency", 1},
                                                  {"PowerupHammer", 2},      {"PowerupColorBomb", 3},
                                                  {"PowerupDirectional", 4}, {"PowerupBomb", 5}};
        // Both lookups throw on a reward type that has no slot, so a new type fails the test
        // instead of passing unpaid. Two of "PowerupBomb" raise slot 5 by 2.
        wealth.at(slots.at(reward.type)) += reward.quantity;
        return wealth;
    }
};

}  // namespace

TEST_F(CalendarPlayTest, AMonthOfMorningsIsPaidDayByDayUntilTheLastCalendarIsDone) {
    EnterCastleOnDay(0);
    EXPECT_FALSE(Shows(calendarPopup)) << "nothing on the first day";

    std::vector<std::string> calendars;
    int steps = 0;
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        EnterCastleOnDay(day);
        const std::optional<CalendarModel>& calendar = CalendarRewardsManager::Instance()->CurrentCalendar();
        if (!calendar) {
            EXPECT_FALSE(Shows(calendarPopup)) << "after the last calendar";
            continue;
        }
        ASSERT_TRUE(Shows(calendarPopup));
        ++steps;
        if (calendars.empty() || calendars.back() != calendar->id) calendars.push_back(calendar->id);
        // The index counts from one and already includes today's step while the popup is open, so
        // 1 means element 0. The reward is copied because the tap below may change the calendar.
        const CalendarRewardModel reward = calendar->calendarRewards.at(calendar->rewardProgressionIndex - 1);
        const std::array<int, 6> before = Wealth();
        Tap(fmt::format("{}/Panel/Answers/Ok", calendarPopup));
        EXPECT_EQ(Wealth(), With(before, reward)) << "the day's " << reward.type << " is paid as the popup closes";

        EnterCastleOnDay(day);
        EXPECT_FALSE(Shows(calendarPopup)) << "one step a day";
    }
    // Of 31 mornings 28 have a step, so the last calendar must be over for three of them.
    EXPECT_EQ(steps, 28);
    EXPECT_EQ(calendars,
              (std::vector<std::string>{"Calendar_Week_1", "Calendar_Week_2", "Calendar_Week_3", "Calendar_Week_4"}));
    EXPECT_EQ(SaveKeys::CurrentCalendarJson.Value(), "");
}

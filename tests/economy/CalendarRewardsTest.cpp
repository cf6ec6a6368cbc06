/*
 * Follows a player through the reward calendars over several days and restarts. The constructor
 * supplies the tables, LaunchOnDay starts the game at a given day with an initialised manager, and
 * ComeBack runs that day's check and accepts its popup. Progress passes from one launch to the
 * next through the save, so a test calls Save().Save() before it launches again.
 */
#include "economy/EconomyTest.h"
#include "economy/calendar/CalendarRewardsManager.h"
#include "economy/calendar/CalendarRewardsPopup.h"
#include "save/SaveKeys.h"

namespace {

// The rewards are JSON text inside a string field, not a nested object; building the row with
// Json::Object escapes their quotes.
std::string Calendar(const std::string& id, int order, const std::string& rewards) {
    return Json::Object({{"id", id},
                         {"orderIndex", std::to_string(order)},
                         {"rewards", R"({"calendarRewards": [)" + rewards + "]}"}})
        .Dump();
}

/// Two calendars of three days in the first bucket; the calendar steps as the player comes back each day.
class CalendarRewardsTest : public EconomyTest {
protected:
    static constexpr int day = 86'400;

    CalendarRewardsTest() {
        settings["CALENDAR_REWARDS_BUCKET"] = "Calendar_Bucket_One";
        settings["DAILY_REWARD_MIN_LEVEL"] = "1";
        // The days are listed as 2, 1, 3 on purpose: the first check must pay the 40 coins of
        // index 1, not the entry that comes first.
        const std::string days = R"({"index": 2, "quantity": 5, "type": "HardCurrency", "itemPrefabId": ""},
            {"index": 1, "quantity": 40, "type": "SoftCurrency", "itemPrefabId": ""},
            {"index": 3, "quantity": 2, "type": "Gems", "itemPrefabId": ""})";
        // "Later" stands first but has the higher order index, so taking calendars by their
        // position in the table would fail the test.
        SetTable("calendar_bucket_one", Calendar("Later", 5, days) + "," + Calendar("First", 2, days));
        for (const char* id : {"calendar_bucket_two", "calendar_bucket_three", "calendar_bucket_four"})
            SetTable(id, "");
    }

    Ref<CalendarRewardsManager> LaunchOnDay(int dayNumber) {
        Launch(dayNumber * day);
        Ref<CalendarRewardsManager> manager = CalendarRewardsManager::Instance();
        // The Managers template that Launch builds has no calendar manager, so one is added if
        // none exists.
        if (!manager) manager = SceneObject::Create("Calendar")->AddComponent<CalendarRewardsManager>();
        manager->Initialize();
        return manager;
    }

    /// The day's check, and the popup closed.
    void ComeBack(const Ref<CalendarRewardsManager>& manager) {
        manager->CheckCalendarReward();
        Step();
        // A check that pays nothing shows no popup, so a missing one is no failure here.
        if (const Ref<CalendarRewardsPopup> popup = FindComponent<CalendarRewardsPopup>()) popup->OkButton();
        Step();
    }
};

}  // namespace

TEST_F(CalendarRewardsTest, EachDayStepsOnceAndPaysWhatItReachedAcrossRestarts) {
    Ref<CalendarRewardsManager> manager = LaunchOnDay(0);
    ASSERT_TRUE(manager->CurrentCalendar());
    EXPECT_EQ(manager->CurrentCalendar()->id, "First") << "the lowest order index above the last completed one";
    EXPECT_EQ(manager->CurrentCalendar()->maxRewardIndex, 3);
    // A reward may reach the balance or lie on the ground as pickups; the sum counts it either
    // way.
    const int coins = player->Coins() + player->GroundCoins();
    const int crystals = player->HardCurrency() + player->GroundCrystals();

    ComeBack(manager);
    EXPECT_EQ(manager->CurrentCalendar()->rewardProgressionIndex, 1);
    EXPECT_EQ(player->Coins() + player->GroundCoins(), coins + 40);
    ComeBack(manager);
    EXPECT_EQ(manager->CurrentCalendar()->rewardProgressionIndex, 1) << "a second check on the same day does nothing";
    Save().Save();

    manager = LaunchOnDay(1);
    // The launch set the clock to a full day. This moves it back to 82,800 seconds, 23 hours after
    // the first check, to show that the check goes by the time at which it is called.
    SetClock(day - 3600);
    ComeBack(manager);
    EXPECT_EQ(manager->CurrentCalendar()->rewardProgressionIndex, 1) << "23 hours later";
    SetClock(day);
    ComeBack(manager);
    EXPECT_EQ(manager->CurrentCalendar()->rewardProgressionIndex, 2);
    EXPECT_EQ(player->HardCurrency() + player->GroundCrystals(), crystals + 5);
    Save().Save();

    // Day 2 was skipped, yet the calendar goes on from 2 to 3. That is its maxRewardIndex, so it
    // completes although "Gems" cannot be read; its order 2 is stored, and the next order above it
    // is 5.
    manager = LaunchOnDay(3);
    ComeBack(manager);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Gems is not a member of the RewardType enumeration."});
    ASSERT_TRUE(manager->CurrentCalendar());
    EXPECT_EQ(manager->CurrentCalendar()->id, "Later") << "the first calendar is complete";
    EXPECT_EQ(SaveKeys::RewardsCalendarLatestOrderIndex.Value(), 2);
}

TEST_F(CalendarRewardsTest, AfterTheLastCalendarNothingIsSavedOrShown) {
    Ref<CalendarRewardsManager> manager = LaunchOnDay(0);
    // A calendar needs an order above the last completed one. With 5 stored, neither 2 nor 5
    // qualifies, and this still holds after the save and restart below.
    manager->SetCalendarOrder(5);
    EXPECT_FALSE(manager->CurrentCalendar());
    manager->SaveCalendarToLocal();
    EXPECT_EQ(SaveKeys::CurrentCalendarJson.Value(), "");
    Save().Save();

    manager = LaunchOnDay(1);
    EXPECT_FALSE(manager->CurrentCalendar());
    ComeBack(manager);
    EXPECT_FALSE(FindComponent<CalendarRewardsPopup>());
    // With the stored order back at 0, both calendars qualify again and the lower order, 2, comes
    // first.
    manager->SetCalendarOrder(0);
    ASSERT_TRUE(manager->CurrentCalendar());
    EXPECT_EQ(manager->CurrentCalendar()->id, "First");
}

/*
 * Checks how lives refill with time, how unlimited periods and gifts act on them, and what odd
 * saved values do. Most tests start through LaunchWith, which plants a count and a timer start in
 * the save. They then move the clock and step once, because the count is brought up to date in a
 * frame. The expected numbers rest on a refill of 1800 seconds and a maximum of five unless a test
 * changes them.
 */
#include "economy/EconomyTest.h"
#include "economy/inbox/InboxLivesButton.h"
#include "economy/inbox/InboxPopup.h"
#include "economy/lives/BuyLivesMenuPopup.h"
#include "economy/lives/LivesDestroyer.h"
#include "economy/lives/LivesSystem.h"

namespace {

class LivesTest : public EconomyTest {
protected:
    // The count and the timer are saved after the launch, so the handler is initialised again to
    // read them. A negative number of seconds puts the timer's start in the future.
    void LaunchWith(int count, int secondsSinceTimerStart) {
        Launch();
        LivesSystem::SaveLivesAndNotify(count, startTime - secondsSinceTimerStart, false);
        Handler().InitLivesSystem();
        Step();
    }
    static LivesSystemBase& Handler() { return *LivesSystem::HandlerInstance(); }
    static int Lives() { return LivesSystem::Instance()->Lives(); }
};

}  // namespace

TEST_F(LivesTest, TheRefillCarriesItsRemainderAndStopsAtTheMaximum) {
    LaunchWith(0, 1900);
    EXPECT_EQ(Lives(), 1);
    // 1900 seconds give one life and leave 100 towards the next. Four lives are missing, so 4 *
    // 1800 - 100 = 7100 seconds remain.
    EXPECT_EQ(Handler().PendingTime(), 4 * 1800 - 100);

    // The second life is due 3600 seconds after the timer's start, which is 1700 after the launch.
    // At 1699 it is still missing, and a very long wait stops at five.
    for (const auto& [later, expected] : {std::pair{1699, 1}, {1700, 2}, {1'000'000, 5}}) {
        SetClock(later);
        Step();
        EXPECT_EQ(Lives(), expected) << later;
    }
}

TEST_F(LivesTest, AnIntervalOfDecadesIsCountedWithoutOverflow) {
    settings["LIFE_TIMER_INTERVAL"] = "2000000000";
    LaunchWith(1, 100);
    EXPECT_EQ(Lives(), 1);
    // Four intervals make 8,000,000,000 seconds, more than 32 bits hold, so the sum has to be made
    // in 64 bits.
    EXPECT_EQ(Handler().PendingTime(), 4 * 2'000'000'000LL - 100);
}

TEST_F(LivesTest, ATimerInTheFutureOrUnreadableTakesNoLives) {
    LaunchWith(3, -100'000);
    EXPECT_EQ(LivesDestroyer::Lives(), 3);

    // A time that is no number is reported once, and the saved count is used as it stands.
    Save().SetString("LivesTime", "soon");
    EXPECT_EQ(LivesDestroyer::Lives(), 3);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LivesTest, ASpeedUpShortensTheIntervalUntilItRunsOut) {
    LaunchWith(0, 0);
    // At double speed, 900 seconds count as 1800 and give one life. Of the 969 seconds of
    // speed-up, 69 are left, shown as 01:09.
    LivesSystem::SetLifeRefillTimerSpeed(2, 969);
    SetClock(900);
    Step();
    EXPECT_EQ(Lives(), 1);
    EXPECT_EQ(LivesSystem::GetSpeedUpString(), "01:09");

    SetClock(1000);
    Step();
    EXPECT_FALSE(LivesSystem::IsSpeedUp());
    // The last 69 fast seconds count as 138 when normal speed returns. The timer's start is
    // therefore set 138 seconds before the end of the speed-up, so no progress is lost.
    EXPECT_EQ(LivesSystem::WaitTime(), startTime + 969 - 2 * 69);
}

TEST_F(LivesTest, UnlimitedPeriodsAddUpAndAreVoidOnceTheClockIsTurnedBack) {
    LaunchWith(1, 0);
    Handler().AddUnlimitedLivesPeriod(600);
    Handler().AddUnlimitedLivesPeriod(7200);
    EXPECT_EQ(Lives(), 5);
    // 600 + 7200 = 7800 seconds, which is two hours and ten minutes.
    EXPECT_EQ(LivesSystem::GetTimerString(), "2h 10m");

    SetClock(-3601);
    EXPECT_EQ(Handler().GetUnlimitedLivesPeriod(), 0);
    EXPECT_EQ(Handler().GetRemainingUnlimitedLivesTime(), 7800 + 3601);
}

TEST_F(LivesTest, ARefillIsSoldOnlyToAPlayerWhoCanPay) {
    // The price equals the 12 crystals a new player holds. The first visit spends them; the second
    // finds 0, sells nothing and leaves the popup open.
    settings["LIFE_REFILL_PRICE"] = "12";
    Launch();
    for (int visit = 0; visit < 2; ++visit) {
        ShowBuyLivesPopup();
        FindComponent<BuyLivesMenuPopup>()->OnBuyMore();
        Step();
        EXPECT_EQ(player->HardCurrency(), 0);
        EXPECT_EQ(Lives(), 10);
    }
    EXPECT_TRUE(FindComponent<BuyLivesMenuPopup>());
}

TEST_F(LivesTest, TheInboxKeepsAGiftThatWouldBeWasted) {
    LaunchWith(4, 0);
    player->GiveRewards({.lives = 2, .infiniteLives = 3}, GameManager::Location::Room, "Test", false, false);
    // Returns how many gifts remain after the click. The popup is opened again if it has closed,
    // and the buttons are looked up afresh because a used gift changes the rows.
    const auto useRow = [this](int row) {
        if (!FindComponent<InboxPopup>()) ShowInboxPopup();
        Step();
        FindComponents<InboxLivesButton>().at(row)->OnClickUse();
        Step();
        return InboxManager::Instance()->InboxData().Value().size();
    };
    EXPECT_EQ(useRow(0), 3u) << "lives are unlimited already";
    EXPECT_EQ(useRow(1), 2u);
    EXPECT_EQ(useRow(1), 2u) << "lives are full";
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LivesTest, ASavedCountBelowZeroIsReadAsNoLivesAndRefills) {
    // The smallest int is taken as 0, so a single interval is enough for the first life instead of
    // the count climbing up from far below.
    LaunchWith(std::numeric_limits<int>::min(), 0);
    EXPECT_EQ(Lives(), 0);
    EXPECT_EQ(LivesDestroyer::Lives(), 0);
    SetClock(1800);
    Step();
    EXPECT_EQ(Lives(), 1);
}

TEST_F(LivesTest, TheHandlersFieldsCanBeSetFromOutsideAndTheCountIsSavedUnderItsKey) {
    LaunchWith(2, 0);
    LivesSystem::SetLivesKey("OtherLives");
    LivesSystem::SetLivesTimeKey("OtherLivesTime");
    LivesSystem::SetMaxLives(9);
    LivesSystem::SetLifeRefillTime(60);
    LivesSystem::SaveLivesAndNotify(3, startTime, false);
    EXPECT_EQ(SaveValue<int>("OtherLives").GetValue(), 3);
    EXPECT_EQ(SaveValue<std::string>("OtherLivesTime").GetValue(), std::to_string(startTime));
    // The new count went to the new key, and the old key keeps the 2 saved at the start.
    EXPECT_EQ(SaveValue<int>(SaveKeys::Lives.Key()).GetValue(), 2);

    // 120 seconds at 60 per life add two lives to the three saved. The new total is also stored.
    LivesSystem::SetWaitTime(startTime - 120);
    Step();
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(LivesSystem::StoredLives(), 5);
    EXPECT_EQ(LivesSystem::MaxLives(), 9);
    EXPECT_EQ(LivesSystem::LivesKey(), "OtherLives");
}

/*
 * Checks what a returning player meets: greetings, the welcome back gift, reminders and the
 * question whether reminders are allowed. Time away is made by launching later or by moving the
 * clock during a pause. Reminders are read from the recording device, which keeps what the game
 * scheduled, with delays in seconds.
 */
#include "economy/EconomyTest.h"
#include "economy/daily/DailyRewardsPopup.h"
#include "economy/lives/LivesSystem.h"
#include "economy/notifications/NotificationsManager.h"
#include "engine/platform/RecordingDevice.h"
#include "ui/popups/MessagePopup.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int loginDay = 86400;

class LoginTest : public EconomyTest {
protected:
    static std::vector<std::int64_t> ScheduledDelays() {
        std::vector<std::int64_t> delays;
        for (const auto& [id, notification] : RecordingDevice::Current().notifications) {
            delays.push_back(notification.delay.count());
        }
        return delays;
    }
    /// Comes back at that time, and takes the gift if one is offered.
    bool IsWelcomedBackAt(int secondsLater) {
        Launch(secondsLater);
        // The clock is set again after loading, so the login is judged at exactly the given
        // second.
        SetClock(secondsLater);
        player->CheckLoginEvent();
        // A new day's plates come first, and the gift waits behind them.
        if (const Ref<DailyRewardsPopup> plates = FindComponent<DailyRewardsPopup>()) {
            plates->Close();
            Step();
        }
        const Ref<MessagePopup> gift = FindComponent<MessagePopup>();
        if (gift) gift->OkButton();
        // The gift is known by its effect, a running period of unlimited lives.
        return LivesSystem::HandlerInstance()->GetUnlimitedLivesPeriod() > 0;
    }
};

}  // namespace

TEST_F(LoginTest, EachLoginIsGreetedOnceAndByItsDay) {
    settings["EVENT_SECOND_LOG_BACK_PERCENT"] = "100";
    Launch();
    EnterHall();
    EnterHall();
    // The hall is entered twice, but the login is greeted only once.
    EXPECT_THAT(castle->greetings, ElementsAre(RoomHost::Greeting::SecondLogBack));

    player->DustRoom();
    // Coming back from a pause two days later counts as a new login, without a restart.
    world->SetPaused(true);
    SetClock(2 * loginDay);
    world->SetPaused(false);
    EnterHall();
    EXPECT_EQ(castle->greetings.back(), RoomHost::Greeting::LogBack);
    EXPECT_NEAR(player->CharactersAwayTime().at("CHAR_CANDREL"), 2 * loginDay, 5);
}

TEST_F(LoginTest, TheWelcomeBackGiftIsCappedInEachPeriod) {
    settings.insert({{"INACTIVEDAYS_UNTIL_INFINITELIVES_HAPPYHOUR", "1"},
                     {"INFINITELIVES_HAPPYHOUR_MAX_PER_TIMEPERIOD", "2"},
                     {"INFINITELIVES_HAPPYHOUR_CAP_TIMEPERIOD", "7"},
                     {"INFINITELIVES_HAPPYHOUR_DURATION", "1"}});
    Launch();
    EXPECT_FALSE(IsWelcomedBackAt(2 * loginDay)) << "reminders were not accepted";
    NotificationsManager::SetNotificationPermission(true);
    // The visits build on each other, so their order matters. Day 3 is just one day after day 2,
    // which is not yet long enough. Days 5 and 7 use up the two gifts of the period. Day 9 falls
    // within seven days of day 5 and gets none, while day 13 lies beyond them.
    for (const auto& [days, isWelcomed] : {std::pair{3, false}, {5, true}, {7, true}, {9, false}, {13, true}}) {
        EXPECT_EQ(IsWelcomedBackAt(days * loginDay), isWelcomed) << "day " << days;
    }
}

TEST_F(LoginTest, RemindersAreReplacedAndTheirIdsAreInTheSameWrite) {
    // The first row names no days and gets its delay from the caller or the logout. The last has a
    // text key that yields no text, so it is never scheduled.
    SetTable("notifications", R"(
        {"id": "soon", "type": "Away", "days": "", "title": "NOTIFICATION_TITLE", "texts": "[\"NOTIFICATION_AWAY_TEA\"]"},
        {"id": "late", "type": "Away", "days": "3", "title": "NOTIFICATION_TITLE", "texts": "[\"NOTIFICATION_AWAY_TEA\"]"},
        {"id": "mute", "type": "Away", "days": "1", "title": "NOTIFICATION_TITLE", "texts": "[\"NO_TEXT\"]"})");
    Launch();
    player->UpdateLogout();
    EXPECT_THAT(ScheduledDelays(), IsEmpty());

    NotificationsManager::SetNotificationPermission(true);
    NotificationsManager::Instance()->RescheduleNotification(LocalNotificationType::Away, 60);
    EXPECT_THAT(ScheduledDelays(), ElementsAre(60, 3 * loginDay));
    player->UpdateLogout();
    // The logout moves the first reminder from 60 to 0 seconds. There are still two entries, so
    // the old ones were replaced, not added to.
    EXPECT_THAT(ScheduledDelays(), ElementsAre(0, 3 * loginDay));

    const auto scheduled = NotificationsManager::Instance()->scheduledNotifications;
    // Clearing the values in memory and loading again shows what was really written, not what was
    // merely set.
    Save().SetDefaultValues();
    Save().Load();
    EXPECT_EQ(Save().GetString("scheduledNotifications"), ToJson(scheduled).Dump());
}

TEST_F(LoginTest, OnlyThoseOldEnoughAreAskedAndAnAnswerStands) {
    settings["NOTIFICATION_DELAY_BETWEEN_ASK"] = "24";
    Launch();
    int completions = 0;
    const auto ask = [&] {
        NotificationsManager::Instance()->ShowPromptNotificationPopup(
            "MENU_OK", "MENU_OK", "MENU_OK", "MENU_CANCEL", "Test", [&] { ++completions; }, false);
        return FindComponent<MessagePopup>();
    };
    // No age is saved yet, so nothing is shown, but the completion still runs. It runs once for
    // each of the three requests, whether or not a popup appears.
    EXPECT_FALSE(ask());
    Save().SetInt("playerAge", 13);
    ask()->CancelButton();
    Step();
    EXPECT_FALSE(ask());
    EXPECT_EQ(completions, 3);

    // After exactly 24 hours it is still too early; one second more is needed.
    SetClock(loginDay);
    EXPECT_FALSE(NotificationsManager::CanShowNotificationPopup());
    SetClock(loginDay + 1);
    EXPECT_TRUE(NotificationsManager::CanShowNotificationPopup());
}

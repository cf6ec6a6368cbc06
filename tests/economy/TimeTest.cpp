/*
 * Checks the game clock, the saved moments, the reading and writing of time texts, and the server
 * time. The fixture's clock is set as an offset in seconds from startTime, which Launch() and
 * SetClock() both take. Times are compared as whole 64-bit seconds, so a narrower type on the way
 * would show. The server test fetches over real loopback connections while it steps the world.
 */
#include <thread>

#include "economy/EconomyTest.h"
#include "economy/lives/LivesSystem.h"
#include "economy/time/HttpServerTime.h"
#include "economy/time/TimeManager.h"
#include "save/SaveKeys.h"
#include "support/LoopbackServer.h"

using GameClockTest = EconomyTest;
using ServerTimeTest = WorldTest;

TEST_F(GameClockTest, AGameDayStartsAtItsHour) {
    settings["DAILY_REWARD_TIME"] = "8";
    // The clock starts a minute past startTime, which is the turn of the day at hour 8: that
    // second is already today, and the one before it is yesterday.
    Launch(60);
    const Ref<TimeManager> clock = TimeManager::Instance();
    EXPECT_TRUE(clock->IsToday(startTime));
    EXPECT_TRUE(clock->IsYesterday(startTime - 1));

    Step();
    // A warp of 86400 seconds is one full day, so the former today becomes yesterday.
    clock->SetTimeWarp(86400);
    EXPECT_TRUE(clock->IsYesterday(startTime));
    EXPECT_EQ(clock->DaysSinceFirstLogin(), 1);
}

/// The clock started at one of the late moments.
class LateClockTest : public EconomyTest, public testing::WithParamInterface<const char*> {
protected:
    static constexpr std::int64_t day = TimeManager::TimeConstants::SecondsInDay;

    // The moment comes as text and goes through ParseTime(), so these tests depend on that reader
    // too.
    std::int64_t Moment() const { return TimeManager::ParseTime(GetParam()); }
    /// The start of the fixture's clock for a moment `seconds` after the case's own.
    std::int64_t After(std::int64_t seconds) const { return Moment() - startTime + seconds; }
};

TEST_P(LateClockTest, TheClockReadsTheMomentWholeAndItsDaysTurn) {
    Launch(After(0));
    const Ref<TimeManager> clock = TimeManager::Instance();
    EXPECT_EQ(clock->GetTime(), Moment());
    EXPECT_EQ(TimeManager::Now(), Moment());
    EXPECT_TRUE(clock->IsToday(Moment()));
    EXPECT_TRUE(clock->IsYesterday(Moment() - day));

    SetClock(After(day));
    EXPECT_EQ(clock->GetTime(), Moment() + day);
    EXPECT_FALSE(clock->IsToday(Moment()));
    EXPECT_TRUE(clock->IsYesterday(Moment()));
    EXPECT_EQ(clock->DaysSinceFirstLogin(), 1);
}

TEST_P(LateClockTest, SavedMomentsSurviveARestart) {
    Launch(After(0));
    LivesSystem::HandlerInstance()->AddUnlimitedLivesPeriod(7200);
    Save().Save();

    // An hour later, the first login must not be overwritten. Unlimited lives are saved as an end
    // moment, 7200 seconds after the purchase, so 3600 remain.
    Launch(After(3600));
    EXPECT_EQ(SaveKeys::FirstLogin.Value(), Moment());
    EXPECT_EQ(SaveKeys::UnlimitedLivesBuyTime.Value(), Moment());
    EXPECT_EQ(SaveKeys::UnlimitedLivesTime.Value(), Moment() + 7200);
    EXPECT_EQ(LivesSystem::HandlerInstance()->GetRemainingUnlimitedLivesTime(), 3600);
    // Written as the first run quit, a few frames after its start.
    EXPECT_NEAR(player->LastLogin(), Moment(), 60);
    EXPECT_NEAR(player->AwayTime(), 3600, 60);
}

INSTANTIATE_TEST_SUITE_P(Years, LateClockTest, testing::ValuesIn(lateMoments));

TEST_F(GameClockTest, CountdownsShowTheirTwoLargestUnits) {
    Launch();
    // Negative time shows as zero, and the second unit is padded to two digits. 90061 seconds are
    // 1 day, 1 hour, 1 minute and 1 second, of which the last two are dropped.
    for (const auto& [seconds, text] : {std::pair{-5, "0m 0s"}, {9, "0m 09s"}, {3600, "1h 00m"}, {90061, "1d 01h"}}) {
        EXPECT_EQ(TimeManager::GetFormattedTime(seconds), text);
    }
}

TEST(DateTextTest, TheUsualFormsAreReadAndNothingElse) {
    // All five texts name the same second. A text without a zone is read as UTC, and the half
    // second is dropped.
    for (const char* text : {"2027-01-15T08:00:00Z", "2027-01-15 08:00", "1/15/2027 8:00:00 AM",
                             "2027-01-15 08:00:00.5", "Fri, 15 Jan 2027 08:00:00 GMT"}) {
        EXPECT_EQ(TimeManager::ParseTime(text), 1'800'000'000) << text;
    }
    // February 30 has a valid form but is no real date, and text left over after a date is refused
    // as well.
    for (const char* text : {"", "soon", "2027-02-30", "2027-01-15 late"}) {
        EXPECT_THROW(TimeManager::ParseTime(text), std::invalid_argument) << text;
    }
}

TEST(DateTextTest, DatesPast2038AreReadWhole) {
    // The first two straddle the largest signed 32-bit value. A date without a time means
    // midnight.
    for (const auto& [text, seconds] :
         std::vector<std::pair<const char*, std::int64_t>>{{"2038-01-19T03:14:07Z", 2'147'483'647},
                                                           {"2038-01-19T03:14:08Z", 2'147'483'648},
                                                           {"2100-01-01", 4'102'444'800},
                                                           {"12/31/2999 11:59:59 PM", 32'503'679'999}}) {
        EXPECT_EQ(TimeManager::ParseTime(text), seconds) << text;
    }
}

TEST_F(ServerTimeTest, TheFirstServerThatGivesADateIsBelieved) {
    LoopbackServer server;
    server.Serve("/stalls", {{.stalls = true}});
    server.Serve("/undated", "");
    server.Serve("/good", {{.headers = {{"Date", "Fri, 15 Jan 2027 08:00:00 GMT"}}}});
    std::vector<bool> answers;
    // Subscribed before the request, so that no answer can be missed.
    HttpServerTime::OnTimeReceived.Subscribe(this, [&](bool success) { answers.push_back(success); });

    const Ref<HttpServerTime> time = HttpServerTime::Instance();
    time->GetServerTime(server.Url("/undated") + " | " + server.Url("/stalls") + " | " + server.Url("/good"));
    ASSERT_TRUE(StepUntil([&] {
        // The server answers in real time while the world's frames take almost none, so each frame
        // sleeps briefly to let the reply arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return !answers.empty();
    }));
    EXPECT_EQ(time->LastRespondedServerUrl(), server.Url("/good"));

    Wait(2);
    const UtcTime expected(std::chrono::seconds(1'800'000'002));
    EXPECT_LT(std::chrono::abs(*HttpServerTime::LastExtrapolatedUniversalServerTime() - expected).count(), 100);
    // Once a time is known, asking again answers true at once from it; the request count below
    // stays at 1.
    time->GetServerTime();
    EXPECT_THAT(answers, testing::ElementsAre(true, true));
    EXPECT_EQ(server.RequestCount("/good"), 1);
}

/*
 * Follows timed events from calendar to payout: an instance is teased, opened, played for keys,
 * warned about and closed. The fixture writes the tables, a launch at a chosen day reads them, and
 * raising the room's entry event lets the manager act on the clock, with its popups looked for a
 * frame later. Progress lives in the saved state of the instance, so a test that spans several
 * launches saves before the next one. Won levels are recorded straight into that state instead of
 * being played on the board.
 */
#include "board/level_text/LevelData.h"
#include "economy/EconomyTest.h"
#include "economy/events/EventButton.h"
#include "economy/events/EventKeyCollectionPopup.h"
#include "economy/events/EventTimeUpPopup.h"
#include "economy/events/EventsManager.h"
#include "economy/rewards/RewardPopup.h"
#include "economy/time/TimeManager.h"
#include "save/SaveKeys.h"
#include "scenes/GameContext.h"

namespace {

constexpr int eventsDay = 86'400;
/// The fixture's start.
constexpr std::time_t firstMoment = 1'800'000'000;

// The win text is "Green" with the level's number, which sets an event level apart from the
// player's own "Red" ones. The coin reward is not in this row; it comes from the reward table.
std::string EventLevel(const std::string& event, int number) {
    return fmt::format(R"json({{"eventName": "{0}", "level": "{1}", "oldLevel": "", "layout": "1", "spawners": "#",
        "eligibleSpawners": "0", "maxColors": "4", "win": "Green({1})", "lose": "Moves(9)", "specials": "",
        "avatar": "Odrey"}})json",
                       event, number);
}

// `keys` is a running total: with chests at 1 and 3, a player with two keys has opened the first
// and is one short of the second.
std::string EventsChest(const std::string& event, int number, int keys, int coins) {
    return fmt::format(R"({{"eventName": "{}", "chestNumber": "{}", "keysToUnlock": "{}", "softCurrencyReward": "{}",
        "hardCurrencyReward": "2", "powerup1": "1", "powerup2": "0", "powerup3": "0", "powerup4": "1"}})",
                       event, number, keys, coins);
}

/// A moment `days` after `origin`, as the calendar writes it.
std::string At(double days, std::time_t origin = firstMoment) {
    // `days` may be negative for moments before the origin: -9 gives 1'800'000'000 - 777'600 =
    // 1'799'222'400. The cast drops any part of a second.
    const std::time_t moment = origin + static_cast<std::time_t>(days * eventsDay);
    std::tm fields{};
    // Converts to UTC, so the Z written below is true whatever the time zone of the machine.
    gmtime_r(&moment, &fields);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &fields);
    return text;
}

/// The fair: three levels and chests at one and three keys. Its first instance is teased a day after the start, runs
/// from the second day to the tenth and warns on the eighth; another ran and ended before the start. A stray instance
/// runs an event that is in no table.
class EventsTest : public EconomyTest {
protected:
    EventsTest() {
        // Three normal levels, so that "Red(3)" is what the player falls back to outside an event.
        settings["MAX_NUMBER_OF_LEVELS"] = "3";
        // Fair asks for levels 1 and 2 for its teaser and its run, both below the player level 3
        // that LaunchAt sets. Odd has a type that the manager does not know.
        SetTable("eventNameData",
                 R"({"eventName": "Fair", "eventType": "KeyCollection", "unlockLevel": "2", "teaserLevel": "1",
                     "eventLocKey": "EVENT_FAIR", "analyticKey": "fair"},
                    {"eventName": "Odd", "eventType": "Treasure", "unlockLevel": "1", "teaserLevel": "1",
                     "eventLocKey": "EVENT_ODD", "analyticKey": "odd"})");
        SetTable("eventCalendar", Instance("Fair1", "Fair", 1, 2, 8, 10) + "," +
                                      Instance("Gone", "Fair", -9, -8, -7, -6) + "," +
                                      Instance("Stray", "Nope", -1, 0, 5, 6));
        SetTable("eventLevels",
                 Strings::Join(
                     {EventLevel("Fair", 1), EventLevel("Fair", 2), EventLevel("Fair", 3), EventLevel("Odd", 1)}, ","));
        // Level 5 leaves a gap at 4, so the highest level number and the number of levels differ,
        // and level 4 is missing in both kinds of build.
        SetTable("eventFutureLevels", EventLevel("Fair", 5));
        SetTable("eventKeyCollectionRewards", EventsChest("Fair", 1, 1, 100) + "," + EventsChest("Fair", 2, 3, 250));
        // Written to the file map directly because its list is named "levelRewards", which neither
        // SetTable nor SetRecords would write. The row for level 9 matches no level.
        files["eventLevelRewards"] =
            R"({"levelRewards": [{"eventName": "Fair", "level": 2, "reward": 77}, {"eventName": "Fair", "level": 9, "reward": 5}]})";
    }

    // The times are days after `origin`, in the order teaser, start, warning, end. Nothing checks
    // that order here, so a test can build an instance that ends before it starts.
    static std::string Instance(const std::string& id, const std::string& event, double teaser, double start,
                                double warning, double end, std::time_t origin = firstMoment) {
        return Json::Object({{"ID", id},
                             {"eventName", event},
                             {"teaserTime", At(teaser, origin)},
                             {"startTime", At(start, origin)},
                             {"warningTime", At(warning, origin)},
                             {"endTime", At(end, origin)}})
            .Dump();
    }

    /// The game that long after `origin`, at player level 3, with the events read.
    Ref<EventsManager> LaunchAt(double days, std::time_t origin = firstMoment) {
        // Launch counts from `startTime`, so the distance to `origin` is added first. With the
        // default origin, 2.5 days become 216'000 seconds.
        Launch(origin - startTime + static_cast<std::int64_t>(days * eventsDay));
        player->SetLevel(3);
        Ref<EventsManager> events = EventsManager::Instance();
        events->UpdateValues();
        Step();
        return events;
    }

    /// The room's pass, and a frame for its popups.
    void EnterRoom() {
        // The popups that the pass asks for are found only after a frame, hence the step.
        player->OnEnterRoom.Raise();
        Step();
    }

    // Null when the instance has no state. The pointer belongs to the manager, so ask again after
    // a launch or a removal instead of keeping it.
    ActiveEventState* State(const std::string& id = "Fair1") { return EventsManager::Instance()->StateOf(id); }

    /// What the player owns of coins, with what still lies on the floor.
    int Coins() const { return player->Coins() + player->GroundCoins(); }

    /// As the level-win panel records a won level of the instance.
    void WinLevel(const std::string& id = "Fair1") {
        const Ref<EventsManager> events = EventsManager::Instance();
        // Set first, because EventLevel and SetEventLevel take no id and work on the current
        // instance.
        events->CurrentEventInstanceId = id;
        // The instance must already have a state, so the room has to be entered before a win is
        // recorded. The flag makes the next room entry show the key popup.
        State(id)->PostLevelToDisplay = true;
        // Nothing caps the level here; after a third win it stands at 4, past the event's last
        // level.
        events->SetEventLevel(events->EventLevel() + 1);
    }

    /// Plays the key popup's count and chest through, and closes the chest's popup when one opens.
    void WatchKeyPopup(bool closeChest = true) {
        for (int frame = 0; frame < 240; ++frame) Step();
        // A chest popup opens only when the new key reaches a chest, so finding none is normal.
        // Passing false leaves it open, which lets a test quit before the payment.
        if (const Ref<RewardPopup> chest = FindComponent<RewardPopup>(); chest && closeChest) {
            chest->OkButton();
            Step();
        }
    }
};

}  // namespace

TEST_F(EventsTest, TheTablesAreReadWithTheirLevelsChestsAndRewards) {
    const Ref<EventsManager> events = LaunchAt(0);
    EXPECT_THAT(TakeWarnings(), testing::Contains("Unrecognized event type: Treasure"));
    ASSERT_TRUE(events->FindEventName("Odd"));
    // An unknown type is logged and read as None, but the event itself is kept.
    EXPECT_EQ(events->FindEventName("Odd")->eventType, EventsManager::EventType::None);
    EXPECT_EQ(events->FindEventName("Fair")->eventType, EventsManager::EventType::KeyCollection);
    EXPECT_EQ(events->FindInstance("Fair1")->startTime, startTime + 2 * eventsDay);

    // Only a development build has the future levels, and counts them.
    const bool isProduction = GameConstants::IsProduction();
    // The result is the highest level number, not a count: a development build has four levels,
    // yet gives 5.
    EXPECT_EQ(events->MaxLevel("Fair"), isProduction ? 3 : 5);
    ASSERT_TRUE(events->GetLevel("Fair", 2, false));
    EXPECT_EQ(events->GetLevel("Fair", 2, false)->reward, "Coins(77)");
    EXPECT_EQ(events->GetLevel("Fair", 1, false)->reward, "") << "a level without a reward row";
    EXPECT_FALSE(events->GetLevel("Fair", 5, false));
    // The last argument asks for future levels as well. It finds level 5 in a development build,
    // while a production build has none to give.
    EXPECT_EQ(events->GetLevel("Fair", 5, true) != nullptr, !isProduction);
    EXPECT_FALSE(events->GetLevel("Fair", 9, false)) << "its reward row is skipped";
    ASSERT_TRUE(events->GetKeyCollectionReward("Fair", 2));
    EXPECT_EQ(events->GetKeyCollectionReward("Fair", 2)->keysToUnlock, 3);
    EXPECT_FALSE(events->GetKeyCollectionReward("Fair", 3));
    EXPECT_FALSE(events->GetKeyCollectionReward("Nope", 1));
}

TEST_F(EventsTest, AnInstanceIsTeasedRunsWarnsAndEnds) {
    // The launches that follow walk through one instance's life at days 0.5, 1.5, 2.5, 8.5, 10 and
    // 10.5, each carrying on from the state saved before it.
    Ref<EventsManager> events = LaunchAt(0.5);
    EnterRoom();
    EXPECT_FALSE(State()) << "before its teaser";
    EXPECT_FALSE(State("Gone")) << "an instance that ended before it was ever seen";

    events = LaunchAt(1.5);
    EnterRoom();
    ASSERT_TRUE(State());
    EXPECT_TRUE(State()->DisplayedTeaser);
    // Level 0 marks an instance that was teased but not opened yet; opening it sets 1.
    EXPECT_EQ(State()->Level, 0);
    ASSERT_TRUE(FindComponent<MessagePopup>());
    FindComponent<MessagePopup>()->CancelButton();
    Step();
    EnterRoom();
    EXPECT_FALSE(FindComponent<MessagePopup>()) << "the teaser is shown once";
    Save().Save();

    events = LaunchAt(2.5);
    EnterRoom();
    EXPECT_EQ(State()->Level, 1) << "opened at the first room entry of its run";
    const Ref<EventKeyCollectionPopup> popup = FindComponent<EventKeyCollectionPopup>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(State()->DisplayedTimeWarning);
    popup->CancelButton();
    Step();
    EnterRoom();
    EXPECT_FALSE(FindComponent<EventKeyCollectionPopup>()) << "no popup again until a level is won";
    Save().Save();

    events = LaunchAt(8.5);
    EnterRoom();
    // Day 8.5 is past the warning time of day 8, while on day 2.5 the flag was still unset.
    EXPECT_TRUE(State()->DisplayedTimeWarning);
    Save().Save();

    // Exactly the end second, which still belongs to the run; half a day later it is over.
    events = LaunchAt(10);
    EnterRoom();
    EXPECT_FALSE(FindComponent<EventTimeUpPopup>()) << "an instance is still on at exactly its end";
    Save().Save();

    events = LaunchAt(10.5);
    EnterRoom();
    const Ref<EventTimeUpPopup> ended = FindComponent<EventTimeUpPopup>();
    ASSERT_TRUE(ended);
    // Cancelling must not lose the ending: the state stays, so the next room entry shows the popup
    // again.
    ended->CancelButton();
    Step();
    EXPECT_TRUE(State()) << "only its OK removes the state";
    EnterRoom();
    ASSERT_TRUE(FindComponent<EventTimeUpPopup>());
    FindComponent<EventTimeUpPopup>()->OkButton();
    Step();
    EXPECT_FALSE(State());
    // The saved text holds an empty object at once, without a further call to Save.
    EXPECT_EQ(Save().GetString(EventsManager::ActiveEventsStateSaveKey), "{}");
}

// From 2038 on the seconds since 1970 no longer fit in 32 bits.
TEST_F(EventsTest, AnInstanceInAnyYearStartsAndEndsAtItsDates) {
    for (const char* origin : lateMoments) {
        // Adds the origin to the message of a failure, which would otherwise not tell the rounds
        // apart.
        SCOPED_TRACE(origin);
        const std::time_t moment = TimeManager::ParseTime(origin);
        // The calendar is rebuilt around this origin and must be set before the launches below,
        // which read it.
        SetTable("eventCalendar", Instance("Late", "Fair", 1, 2, 8, 10, moment));
        LaunchAt(1.5, moment);
        EnterRoom();
        // Either no state or a merely teased one will do; what matters is that the level is not
        // yet above 0.
        EXPECT_FALSE(State("Late") && State("Late")->Level > 0) << "before its start";
        Save().Save();

        LaunchAt(2.5, moment);
        EnterRoom();
        ASSERT_TRUE(State("Late"));
        EXPECT_EQ(State("Late")->Level, 1) << "opened on its first day";
        Save().Save();

        LaunchAt(10.5, moment);
        EnterRoom();
        ASSERT_TRUE(FindComponent<EventTimeUpPopup>()) << "over after its end";
        FindComponent<EventTimeUpPopup>()->OkButton();
        Step();
        EXPECT_FALSE(State("Late"));
        // Saves the removal too, because the next round uses the same id and must begin without a
        // state.
        Save().Save();
    }
}

TEST_F(EventsTest, AnInstanceOfAnUnknownEventIsLoggedAndSkipped) {
    // Day 3 lies within the stray instance's run from day 0 to day 5, so its unknown event is the
    // reason that it is skipped, not its dates.
    LaunchAt(3);
    EnterRoom();
    EXPECT_FALSE(State("Stray"));
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("the unknown event \"Nope\"")));
    EXPECT_TRUE(State()) << "the others go on";
}

TEST_F(EventsTest, AnInstanceNeverOpenedEndsWithoutAWord) {
    LaunchAt(1.5);
    EnterRoom();
    FindComponent<MessagePopup>()->CancelButton();
    Step();
    // The teaser alone leaves a state, with its level still at 0. By day 11 it is dropped without
    // a closing popup, unlike that of an opened instance.
    ASSERT_TRUE(State());
    Save().Save();
    LaunchAt(11);
    EnterRoom();
    EXPECT_FALSE(State());
    EXPECT_FALSE(FindComponent<MessagePopup>());
}

TEST_F(EventsTest, EachWonLevelCountsAKeyAndAChestPaysOnceAsItsPopupCloses) {
    const Ref<EventsManager> events = LaunchAt(3);
    EnterRoom();
    FindComponent<EventKeyCollectionPopup>()->CancelButton();
    Step();
    // Taken before the first win, so the sums below show the total paid over several launches.
    const int coins = Coins();

    WinLevel();
    EXPECT_EQ(State()->Level, 2);
    Save().Save();
    LaunchAt(3.1);
    EnterRoom();
    ASSERT_TRUE(FindComponent<EventKeyCollectionPopup>());
    // The chest is left open, and the coins must not have moved yet.
    WatchKeyPopup(/*closeChest=*/false);
    ASSERT_TRUE(FindComponent<RewardPopup>()) << "the first key opens the first chest";
    EXPECT_EQ(Coins(), coins);
    Save().Save();

    // The flag is still set because the chest was never closed, so the popup plays again. The
    // total then rises by 100 once, not by 200.
    LaunchAt(3.2);  // quit before the chest's popup was closed
    EXPECT_TRUE(State()->PostLevelToDisplay);
    EnterRoom();
    WatchKeyPopup();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(State()->PostLevelToDisplay);
    FindComponent<EventKeyCollectionPopup>()->CancelButton();
    Step();
    EnterRoom();
    EXPECT_FALSE(FindComponent<EventKeyCollectionPopup>());

    // Level 3 now stands for two keys, between the chests at 1 and 3. The flag is cleared all the
    // same, since the popup has been watched to its end.
    WinLevel();
    EnterRoom();
    WatchKeyPopup();
    EXPECT_FALSE(FindComponent<RewardPopup>()) << "two keys reach no chest";
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(State()->PostLevelToDisplay);
    FindComponent<EventKeyCollectionPopup>()->CancelButton();
    Step();
}

TEST_F(EventsTest, TheEventContextPlaysTheInstancesLevelsAndFallsBackWhenThereIsNone) {
    const Ref<EventsManager> events = LaunchAt(3);
    EnterRoom();
    // Comes before the context is set, because the level is looked up in the current instance.
    events->CurrentEventInstanceId = "Fair1";
    player->SetCurrentLevelContext(GameManager::LevelContext::Event);
    EXPECT_EQ(player->GetCurrentLevel().win, "Green(1)");
    EXPECT_EQ(player->GetLevelType(), "Event_Fair1");
    EXPECT_EQ(player->GetCurrentLevelNum(), 1);
    // With no translations loaded, the name shows as its text key, which starts with the event's
    // own "EVENT_FAIR".
    EXPECT_EQ(player->GetLevelName(), "EVENT_FAIR_OBJECTIVE_EVENT_LEVEL") << "the fixture has no texts";

    // Takes the instance from level 1 to 4, a level that the event has in neither kind of build.
    for (int won = 1; won <= 3; ++won) WinLevel();
    EXPECT_EQ(events->EventLevel(), 4);
    EXPECT_FALSE(events->GetCurrentEventLevelEntry()) << "past the last level";
    player->UpdateCurrentLevelData();
    EXPECT_EQ(player->GetCurrentLevel().win, "Red(3)") << "the player's own level stands in";
    // Empties the log, so that the exact comparison below sees just the warning from
    // StartEventLevel.
    TakeWarnings();

    events->StartEventLevel("Fair1");
    EXPECT_FALSE(GameContext::Instance()->IsLoadingScene()) << "a level that the event lacks is never loaded";
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"[EventsManager] The instance Fair1 has no level 4 to play"});

    // The current id now points at an instance without a state. The level reads as 0 and the
    // player's own level stands in, without an error.
    events->ActiveEventsState().Remove("Fair1");
    EXPECT_EQ(events->EventLevel(), 0);
    player->UpdateCurrentLevelData();
    EXPECT_EQ(player->GetCurrentLevel().win, "Red(3)");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(EventsTest, TheButtonShowsTheKeyPopupWhoseOkStartsTheLevel) {
    const Ref<EventsManager> events = LaunchAt(3);
    EnterRoom();
    FindComponent<EventKeyCollectionPopup>()->CancelButton();
    Step();
    const Ref<EventButton> button = SceneObject::Create("Button")->AddComponent<EventButton>();
    button->id = "Fair1";
    EXPECT_TRUE(button->IsActivated());
    button->OnClick();
    Step();
    const Ref<EventKeyCollectionPopup> popup = FindComponent<EventKeyCollectionPopup>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(GameContext::Instance()->IsLoadingScene()) << "the popup is there to be seen first";
    popup->OkButton();
    // Checked without a step: the popup's OK begins loading within the call itself.
    EXPECT_TRUE(GameContext::Instance()->IsLoadingScene());
    EXPECT_EQ(player->CurrentLevelContext(), GameManager::LevelContext::Event);
    EXPECT_EQ(player->CurrentLevelData()->Texts().win, "Green(1)");

    // This instance ended six days before the fixture's start, so its button is off.
    button->id = "Gone";
    EXPECT_FALSE(button->IsActivated());
}

TEST_F(EventsTest, AnUnreadableSavedStateStartsEmpty) {
    Launch();
    // The text breaks off before its value. Reading it must give an empty state and a logged error
    // that names the key.
    Save().SetString(EventsManager::ActiveEventsStateSaveKey, "{\"Fair1\": ");
    // Called directly, because the broken text was written after the launch.
    EventsManager::Instance()->LoadState();
    EXPECT_TRUE(EventsManager::Instance()->ActiveEventsState().Value().empty());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("activeEventsState")));
}

TEST_F(EventsTest, MomentsPast2038AreReadWholeAndAnInstanceThatEndsBeforeItStartsIsRefused) {
    // Far writes its start as a bare date, which is read as midnight UTC. Backwards starts on day
    // 3 but ends on day 2.
    SetTable("eventCalendar", Instance("Fair1", "Fair", 1, 2, 8, 10) + "," +
                                  R"({"ID": "Far", "eventName": "Fair", "teaserTime": "2099-12-30T00:00:00Z",
                     "startTime": "2100-01-01", "warningTime": "2100-01-12", "endTime": "2100-01-14T08:00:00Z"},)" +
                                  Instance("Backwards", "Fair", 1, 3, 2, 2));
    const Ref<EventsManager> events = LaunchAt(3);
    ASSERT_TRUE(events->FindInstance("Far"));
    // Two days before 2100 begins: 4'102'444'800 - 172'800.
    EXPECT_EQ(events->FindInstance("Far")->teaserTime, 4'102'272'000);
    EXPECT_EQ(events->FindInstance("Far")->startTime, 4'102'444'800);
    EXPECT_EQ(events->FindInstance("Far")->endTime, 4'102'444'800 + 13 * eventsDay + 8 * 3600);
    EXPECT_FALSE(events->FindInstance("Backwards"));
    // Exactly one error is allowed, so the dates of the far instance must pass without complaint.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("Backwards"),
                                                                  testing::HasSubstr("eventCalendar"),
                                                                  testing::HasSubstr("ends before it starts"))));
    EnterRoom();
    EXPECT_FALSE(State("Far")) << "an instance of the next century waits for its teaser";
    EXPECT_TRUE(State()) << "the others go on";
}

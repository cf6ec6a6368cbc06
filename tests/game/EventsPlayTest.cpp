/*
 * Plays timed events through the room's popups at chosen moments of the clock, then checks the
 * shipped event tables directly. EnterCastleAt moves a test from one moment to the next on the
 * same save, and WinEventLevel earns a key in between. Each visit must end with "quit" before the
 * next entry, so that what a later visit shows has come through the save. The calendar test needs
 * no room: it reads the tables from EventsManager as soon as Play is visible.
 */
#include "economy/events/EventsManager.h"
#include "economy/time/TimeManager.h"
#include "game/RoomTest.h"
#include "localisation/Localization.h"
#include "playtest/IsoTime.h"

namespace {

constexpr char keyPopup[] = "EventKeyCollectionPopup(Clone)";
constexpr char eventsChestPopup[] = "ChestUnlockedPopup(Clone)";
/// The regatta that runs from the 29th of December 2026 to the 12th of January, with chests at 2, 4 and 6 keys.
constexpr char regatta[] = "2026_12_29_RiverRegatta";

/// A player far enough on for the events, who plays them by touches alone.
class EventsPlayTest : public RoomTest {
protected:
    // Replaces the base's set-up with nothing, so that each test starts the game itself, at a
    // moment of its own.
    void SetUp() override {}

    /// A restart at that moment with the same save, up to the room.
    void EnterCastleAt(const std::string& moment) {
        EnterCastle(
            [] {
                // Raises the level but never lowers it, so a later entry leaves a save that is
                // already at 20 or beyond as it was.
                if (Player().Level() < 20) Player().SetLevel(20);
            },
            ParseIsoTime(moment));
        // The gift of the version, and a new day's plates and calendar, come before the events' popups.
        for (const char* other : {"ChangelogPopup(Clone)/Panel/Answers/Ok", "DailyRewardsPopup(Clone)/Panel/Close",
                                  "CalendarRewardsPopup(Clone)/Panel/Answers/Ok"}) {
            // Tapped only where it shows, so an entry that brings none of them passes too. Each is
            // looked for once, so the list has to keep the order in which they come up.
            if (Shows(other)) Tap(other);
        }
    }

    /// From the key popup's Play to the room again, trying as often as it takes.
    void WinEventLevel() {
        // The popup may be open already, as on the first visit or after a win. Otherwise the
        // event's button in the room has to open it before its Play can be tapped.
        if (!Shows(keyPopup)) Tap("PlayFlow/EventButton(Clone)");
        Tap(fmt::format("{}/Panel/Answers/Ok", keyPopup));
        // At most 20 tries. The callback checks the objective panel: the event's ribbon carries
        // the level's name, and the ordinary ribbon stays hidden.
        WinOnBoard("the event's level", 20, [] {
            EXPECT_EQ(TextOf("ObjectivePanel/Panel/EventRibbon/Title"), Player().GetLevelName());
            EXPECT_FALSE(Shows("ObjectivePanel/Panel/Ribbon/Title"));
        });
        WaitForRoom();
    }

    // Null once the event has ended and its last popup is closed, so the tests read through it
    // only while the run is on.
    static ActiveEventState* State() { return EventsManager::Instance()->StateOf(regatta); }
    static int Hammers() { return Player().GetNumPowerups(GameManager::Powerups::Hammer); }
};

}  // namespace

// Five visits on one save: two wins, a chest left unclosed, the chest paid, a quiet day, and the
// end of the run with an hour after it.
TEST_F(EventsPlayTest, AnEventIsPlayedThroughItsKeysAndChestsUntilItEnds) {
    EnterCastleAt("2027-01-01T10:00:00Z");
    ASSERT_TRUE(Shows(keyPopup)) << "the first visit of its run opens it";
    EXPECT_EQ(TextOf("Totals/Text"), "0 / 6");
    EXPECT_TRUE(Shows("PlayFlow/EventButton(Clone)"));
    // Taken before any chest is opened, as the later counts are all compared with it.
    const int hammers = Hammers();

    WinEventLevel();
    ASSERT_TRUE(Shows(keyPopup));
    Do("wait 2");
    EXPECT_EQ(TextOf("Totals/Text"), "1 / 6");
    EXPECT_FALSE(Shows(eventsChestPopup)) << "one key opens no chest";
    // One win gives one key and moves the event on from its first level to its second.
    EXPECT_EQ(State()->Level, 2);

    // The second win brings the keys to 2, which is the first chest's threshold of 2, 4 and 6.
    WinEventLevel();
    Do("wait 3");
    ASSERT_TRUE(Shows(eventsChestPopup)) << "two keys open the first chest";
    EXPECT_EQ(Hammers(), hammers) << "paid only as its popup closes";
    // Quits with the chest's popup still open and its hammer unpaid. The next visit has to bring
    // the popup back, or the reward would be lost.
    Do("quit");

    EnterCastleAt("2027-01-01T14:00:00Z");
    Do("wait 3");
    ASSERT_TRUE(Shows(eventsChestPopup)) << "a chest left unclosed opens again";
    Tap(fmt::format("{}/Panel/Answers/Ok", eventsChestPopup));
    EXPECT_EQ(Hammers(), hammers + 1);
    // Closing the chest's popup clears what was waiting to be shown, so the next day's visit opens
    // no popup by itself.
    EXPECT_FALSE(State()->PostLevelToDisplay);
    EXPECT_TRUE(Shows("Chests/Chest1/Check"));
    Tap(fmt::format("{}/Panel/Close", keyPopup));
    Do("quit");

    EnterCastleAt("2027-01-02T10:00:00Z");
    EXPECT_FALSE(Shows(keyPopup)) << "nothing new to show";
    EXPECT_EQ(Hammers(), hammers + 1) << "the chest paid once";
    // Opened by hand this time, to see that the two keys outlasted the restart.
    Tap("PlayFlow/EventButton(Clone)");
    EXPECT_EQ(TextOf("Totals/Text"), "2 / 6");
    Tap(fmt::format("{}/Panel/Close", keyPopup));
    Do("quit");

    // By this hour of the last day the run is over: the button is gone, and a farewell stands in
    // its place.
    EnterCastleAt("2027-01-12T09:00:00Z");
    EXPECT_FALSE(Shows("PlayFlow/EventButton(Clone)"));
    ASSERT_TRUE(Shows("Event01EndedPopup(Clone)"));
    EXPECT_EQ(TextOf("Event01EndedPopup(Clone)/Panel/Message"),
              "This event has ended. Thank you for playing: the next one is never far away.");
    Tap("Event01EndedPopup(Clone)/Panel/Answers/Ok");
    // Tapping Ok drops the event's state. The visit an hour later finds neither state nor
    // farewell, so the farewell is shown once.
    EXPECT_FALSE(State());
    Do("quit");

    EnterCastleAt("2027-01-12T10:00:00Z");
    EXPECT_FALSE(Shows("Event01EndedPopup(Clone)"));
    EXPECT_FALSE(State());
}

// Each event goes by its own name and chests in its popup, and by its own title on its levels' objective panel.
TEST_F(EventsPlayTest, EachEventShowsItsOwnNameChestsAndLevelTitle) {
    // In order of time, each moment within its event's run. The clock must not go back between
    // rounds, since each entry expects the event before to be over.
    const struct {
        const char* eventName;
        const char* moment;
    } cases[] = {{"RiverRegatta", "2027-01-01T10:00:00Z"},
                 {"HarvestMoon", "2027-01-20T10:00:00Z"},
                 {"LanternFair", "2027-02-10T10:00:00Z"}};
    // Sets, so that equal titles fall together: the sizes at the end match the number of cases
    // only if no two events share a title.
    std::set<std::string> popupTitles, levelTitles;
    for (const auto& [eventName, moment] : cases) {
        SCOPED_TRACE(eventName);
        EnterCastleAt(moment);
        // The event before has ended by now.
        if (Shows("Event01EndedPopup(Clone)")) Tap("Event01EndedPopup(Clone)/Panel/Answers/Ok");
        ASSERT_TRUE(Shows(keyPopup));
        // Fetched anew in each round, since EnterCastleAt has restarted the game.
        const EventsManager& events = *EventsManager::Instance();
        const EventNameData* name = events.FindEventName(eventName);
        ASSERT_TRUE(name);

        std::string text;
        ASSERT_TRUE(Localization::TryGetString(name->eventLocKey, text)) << "the event's own title";
        EXPECT_EQ(TextOf(fmt::format("{}/Panel/Ribbon/Title", keyPopup)), text);
        popupTitles.insert(text);
        for (int chest = 1; chest <= 3; ++chest) {
            const EventKeyCollectionReward* reward = events.GetKeyCollectionReward(eventName, chest);
            ASSERT_TRUE(reward);
            EXPECT_EQ(TextOf(fmt::format("Chests/Chest{}/Keys", chest)),
                      Localization::Format("MENU_EOC_PLAYPOPUP_CHEST_KEYS", reward->keysToUnlock));
        }

        // The key of the level title is the event's own key with this ending. It is looked up
        // first, so that a missing text is reported as such, and then formatted with 1, as no
        // level of this event has been won yet.
        const std::string levelKey = name->eventLocKey + "_OBJECTIVE_EVENT_LEVEL";
        ASSERT_TRUE(Localization::TryGetString(levelKey, text)) << "the title of the event's levels";
        const std::string levelTitle = Localization::Format(levelKey, 1);
        levelTitles.insert(levelTitle);
        Tap(fmt::format("{}/Panel/Answers/Ok", keyPopup));
        Do("until visible ObjectivePanel/Panel/Play");
        EXPECT_EQ(TextOf("ObjectivePanel/Panel/EventRibbon/Title"), levelTitle);
        Do("quit");
    }
    EXPECT_EQ(popupTitles.size(), std::size(cases));
    EXPECT_EQ(levelTitles.size(), std::size(cases));
}

// From any day up to the end of 2037 some event is on or begins within the week, and each has its levels and chests.
TEST_F(EventsPlayTest, TheShippedCalendarBringsAnEventWithinAWeekOfAnyDay) {
    Start({});
    Do("until visible Play");
    const EventsManager& events = *EventsManager::Instance();
    // In seconds, like the times of the calendar.
    constexpr int day = 86'400;
    const std::int64_t first = TimeManager::ParseTime("2026-12-29"), last = TimeManager::ParseTime("2037-12-31");
    for (std::int64_t moment = first; moment <= last; moment += day) {
        // An event counts from seven days before its start until just before its end. One that
        // starts on day 10 serves day 3, as 10 <= 3 + 7, but not day 2. At the very moment of its
        // end it no longer counts.
        const bool soon = std::ranges::any_of(events.eventInstanceCalendar, [&](const auto& entry) {
            const EventInstance& instance = entry.second;
            return instance.startTime <= moment + 7 * day && moment < instance.endTime;
        });
        ASSERT_TRUE(soon) << "no event within a week of the day " << (moment - first) / day << " after the first";
    }
    for (const auto& [id, instance] : events.eventInstanceCalendar) {
        // The four moments of an instance may coincide but not change places.
        EXPECT_TRUE(instance.teaserTime <= instance.startTime && instance.startTime <= instance.warningTime &&
                    instance.warningTime <= instance.endTime)
            << id;
        ASSERT_TRUE(events.FindEventName(instance.eventName)) << id;
    }
    // Each event's three chests are written one after another into a single list of numbers.
    // Events with the same chests give the same list, which the set keeps once, so its size then
    // falls short of the number of events.
    std::set<std::vector<int>> chestSets;
    for (const auto& [name, data] : events.eventNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(data.eventType, EventsManager::EventType::KeyCollection);
        std::vector<int> chests;
        for (int chest = 1; chest <= 3; ++chest) {
            const EventKeyCollectionReward* reward = events.GetKeyCollectionReward(name, chest);
            ASSERT_TRUE(reward) << "the key popup has three chests";
            // A won level gives one key, so a chest that asks for more keys than the event has
            // levels could never be opened.
            EXPECT_LE(reward->keysToUnlock, events.MaxLevel(name)) << "a chest that no run of levels reaches";
            chests.insert(chests.end(), {reward->keysToUnlock, reward->softCurrencyReward, reward->hardCurrencyReward});
            chests.insert(chests.end(), reward->powerups.begin(), reward->powerups.end());
        }
        chestSets.insert(chests);
        // Levels count from 1, and the last one is included.
        for (int level = 1; level <= events.MaxLevel(name); ++level) {
            ASSERT_TRUE(events.GetLevel(name, level, false)) << level;
            EXPECT_NE(events.GetLevel(name, level, false)->reward, "") << level;
        }
    }
    EXPECT_EQ(chestSets.size(), events.eventNames.size()) << "each event has chests of its own";
}

/*
 * Opens every popup of a table in a room, at three screen shapes, takes a picture of each and
 * reads the interface back to find texts that overflow or show a bare key. For each shape
 * EnterCastle starts the game anew and sets the player's progress; the popups then follow one
 * another in that one run, with CloseAll between them, so what one entry changes still holds for
 * those after it.
 */
#include "economy/calendar/CalendarRewardsPopup.h"
#include "economy/challenge/EndOfContentEndedPopup.h"
#include "economy/challenge/EndOfContentPopup.h"
#include "economy/challenge/EndOfContentTimerPopup.h"
#include "economy/challenge/GrowlenModePopup.h"
#include "economy/events/EventKeyCollectionPopup.h"
#include "economy/events/EventTimeUpPopup.h"
#include "engine/assets/Paths.h"
#include "game/RoomTest.h"
#include "playtest/IsoTime.h"
#include "save/SaveKeys.h"
#include "ui/popups/QuillaryPopupManager.h"

namespace {

/// The Lantern Fair runs from the 19th of September 2030 to the 3rd of October; the trials' version closes on the
/// 1st of October at noon, so that their button counts down.
constexpr char lastDayOfTheTrials[] = "2030-09-30T14:00:00Z";
constexpr char fair[] = "2030_09_19_LanternFair";

/// The popups of the events, the trials and the calendar, in a room, at the screen shapes that the game holds.
class EconomyPopupsTest : public RoomTest {
protected:
    // Keeps the base's SetUp from running, since EnterCastle starts the game itself, once for each
    // screen size.
    void SetUp() override {}

    void EnterCastle(glm::ivec2 size) {
        Start({.data = saveFolder.Path(), .size = size, .clock = ParseIsoTime(lastDayOfTheTrials)});
        Do("until visible Play");
        Player().DustRoom();
        SkipTutorials();
        Player().SetLevel(1000);
        // The starts share one save folder, so a round can find what the last one saved:
        // "trials_all_won" leaves this level at 10, and here it goes back to 3. It is set before
        // Play is pressed, so that the room comes up with it.
        SaveKeys::EndOfContentLevel.SetValue(3);
        Do("tap Play");
        WaitForRoom();
        CloseAll();
        CalendarRewardsManager::Instance()->SetCalendarOrder(0);
    }

    void CloseAll() {
        // Closing one popup may bring up another, so it looks again after each second. The eight
        // rounds keep a popup that will not go from holding up the test for ever; the count of
        // popups after the next one is shown then fails.
        for (int round = 0; round < 8 && !FindComponents<MessagePopup>().empty(); ++round) {
            for (const Ref<MessagePopup>& popup : FindComponents<MessagePopup>()) popup->Close();
            Do("wait 1");
        }
    }

    static ActiveEventState State(int level, bool postLevel) {
        return {.InstanceId = fair, .Level = level, .PostLevelToDisplay = postLevel};
    }

    static QuillaryPopupManager& Popups() { return *QuillaryPopupManager::Instance(); }
};

}  // namespace

// It leaves the pictures in the folder "economy_popups" of the build.
TEST_F(EconomyPopupsTest, EveryPopupFitsEveryScreen) {
    // The map runs in the order of its names, not in the order written here. So "calendar" is
    // shown before "calendar_after_the_last" moves the order to 100, and "trials" before
    // "trials_all_won" sets the level to 10, while "trials_ended" and "trials_timer" come after
    // that change.
    const std::map<std::string, Callback> popups = {
        {"event_keys", [] { ShowEventKeyCollectionPopup(State(4, false)); }},
        {"event_keys_counting", [] { ShowEventKeyCollectionPopup(State(5, true)); }},
        {"event_keys_all_won", [] { ShowEventKeyCollectionPopup(State(7, false)); }},
        {"event_teaser",
         [] { Popups().ShowMessagePopup("EventTeaser", fmt::format("InstanceId{}", fair), "ok", {}, true); }},
        {"event_warning",
         [] { Popups().ShowMessagePopup("EventTimeWarning", fmt::format("InstanceId{}", fair), "ok", {}, true); }},
        {"event_ended", [] { ShowEventFinishedPopup(fair, 0, {}); }},
        {"event_ended_reward", [] { ShowEventFinishedPopup(fair, 120, {}); }},
        {"trials", [] { ShowGrowlenModePopup(); }},
        {"trials_timer",
         [] {
             Popups().Create<EndOfContentTimerPopup>({"EndOfContentTimerPopup", {}, false});
         }},
        {"trials_ended", [] { ShowEndOfContentEndedPopup(50, {}); }},
        {"stay_tuned",
         [] {
             Popups().Create<EndOfContentPopup>({"EndOfContentPopup", {}, false});
         }},
        {"calendar", [] { ShowCalendarRewardsPopup(); }},
        {"calendar_after_the_last",
         [] {
             CalendarRewardsManager::Instance()->SetCalendarOrder(100);
             ShowCalendarRewardsPopup();
         }},
        {"trials_all_won",
         [] {
             SaveKeys::EndOfContentLevel.SetValue(10);
             ShowGrowlenModePopup();
         }},
    };
    const std::filesystem::path folder = Paths::Data().parent_path() / "economy_popups";
    // Does nothing if the folder is there from an earlier run.
    std::filesystem::create_directories(folder);
    // The shapes go from 4:3 through 16:9 to 7:3. The pictures are named by width alone, so two
    // sizes of the same width would write to the same files.
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), {1280, 720}, {1680, 720}}) {
        EnterCastle(size);
        SCOPED_TRACE(fmt::format("at {}", size.x));
        EXPECT_TRUE(Shows("PlayFlow/EventButton(Clone)"));
        EXPECT_TRUE(Shows("PlayFlow/EndOfContent/Timer")) << "the last hours of the trials";
        Do(fmt::format("shot {}/{}_room.png", folder.string(), size.x));
        for (const auto& [name, show] : popups) {
            SCOPED_TRACE(name);
            show();
            Do("wait 1");
            Do(fmt::format("shot {}/{}_{}.png", folder.string(), size.x, name));
            const Json ui = Do("ui");
            for (const Json& item : ui["items"].Items()) {
                EXPECT_FALSE(item.Contains("overflows")) << item.Dump();
                // A text that still begins with "MENU_" is a key shown in place of its wording.
                EXPECT_FALSE(item["text"].AsString().starts_with("MENU_")) << item.Dump();
            }
            // None would mean that the entry showed nothing, and two that an earlier popup was
            // left open or another came up beside it.
            EXPECT_EQ(FindComponents<MessagePopup>().size(), 1u);
            CloseAll();
        }
    }
}

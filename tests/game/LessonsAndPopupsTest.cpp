/*
 * Sets lessons and popups against each other in a room and checks that one waits for the other
 * instead of covering it. The first suite runs three popups and two lessons in both orders:
 * whichever starts first is watched for a while, then closed, and the second must come by itself.
 * The second suite follows a friend's wish through two lessons, from the hint event to the wished
 * card in the shop. Completion is kept in the save, so both fixtures clear those flags first.
 */
#include "economy/calendar/CalendarRewardsManager.h"
#include "economy/calendar/CalendarRewardsPopup.h"
#include "economy/changelog/ChangelogPopup.h"
#include "economy/daily/DailyRewardsPopup.h"
#include "game/RoomTest.h"
#include "localisation/Localization.h"
#include "rooms/characters/CharacterManager.h"
#include "rooms/shop/ShopController.h"
#include "save/SaveManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/TutorialHooks.h"
#include "ui/popups/QuillaryPopupManager.h"

namespace {

constexpr char lessonBubble[] = "TutorialMessagePopup(Clone)/Bubble/Body/Message";

/// A popup that comes unasked, by the name of its object.
struct UnaskedPopup {
    std::string_view name;
    void (*show)();
};

// GoogleTest finds this by argument lookup and prints the popup's name in a failure instead of its
// raw bytes.
void PrintTo(const UnaskedPopup& popup, std::ostream* out) { *out << popup.name; }

const UnaskedPopup unaskedPopups[] = {
    {"ChangelogPopup(Clone)", [] { ShowChangelogPopup(1, 150, 10, [] {}); }},
    {"DailyRewardsPopup(Clone)", [] { ShowDailyRewardsPopup({}); }},
    {"CalendarRewardsPopup(Clone)", [] { ShowCalendarRewardsPopup(); }},
};

/// The room's lessons that may come as the player arrives.
constexpr TutorialId roomLessons[] = {TutorialId::ReceiveCharacterMission, TutorialId::OpenShop};

/// A lesson's bubble and a popup of the queue never stand over each other: whichever comes second waits.
class LessonsAndPopupsTest : public RoomTest, public testing::WithParamInterface<std::tuple<UnaskedPopup, TutorialId>> {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        CalendarRewardsManager::Instance()->SetCalendarOrder(0);
        // Cleared, so that the lesson counts as not yet completed.
        SaveManager::Instance()->SetBool(EnumName(Lesson()), false);
    }

    const UnaskedPopup& Popup() const { return std::get<0>(GetParam()); }
    TutorialId Lesson() const { return std::get<1>(GetParam()); }
    void StartLesson() const { TutorialManager::Instance()->StartTutorial(Lesson(), {}); }
    /// Neither is drawn over the other.
    void ExpectOneAtATime(std::string_view when) {
        // Sixty looks 0.05 seconds apart watch for about three seconds. A failed ASSERT leaves
        // just this helper, so an overlap is reported once and the calling test goes on.
        for (int frame = 0; frame < 60; ++frame) {
            ASSERT_FALSE(Shows(lessonBubble) && Shows(Popup().name)) << when;
            Do("wait 0.05");
        }
    }
    static bool IsRunning(TutorialId id) {
        const Ref<Tutorial> current = TutorialManager::Instance()->GetCurrentTutorial();
        return current && current->Id() == id && current->Object().IsActive();
    }
};

TEST_P(LessonsAndPopupsTest, ALessonDueWhileAPopupShowsWaitsForItToClose) {
    Popup().show();
    Do(fmt::format("until visible {}", Popup().name));
    StartLesson();
    ExpectOneAtATime("the lesson came over the popup");
    // Waiting means not begun at all, rather than begun with a hidden bubble.
    EXPECT_FALSE(TutorialManager::Instance()->IsInTutorial());

    // Closing the popup is enough: StartLesson is not called again, so the request must have been
    // remembered.
    Do("back");
    Do(fmt::format("until visible {}", lessonBubble));
    EXPECT_TRUE(IsRunning(Lesson()));
    EXPECT_FALSE(Shows(Popup().name));
}

TEST_P(LessonsAndPopupsTest, APopupThatComesDuringALessonWaitsForItsEnd) {
    StartLesson();
    Do(fmt::format("until visible {}", lessonBubble));
    Popup().show();
    ExpectOneAtATime("the popup came over the lesson");
    // An unseen popup could also have been dropped; the queue shows that it still waits.
    EXPECT_TRUE(QuillaryPopupManager::Instance()->HasQueuedPopups());

    // One tap on the bubble ends either of these lessons, which frees the popup.
    Tap(lessonBubble);
    Do(fmt::format("until visible {}", Popup().name));
    EXPECT_FALSE(TutorialManager::Instance()->IsInTutorial());
    EXPECT_FALSE(Shows(lessonBubble));
}

// Three popups by two lessons give six pairs, and both tests run for each pair.
INSTANTIATE_TEST_SUITE_P(EachPopupAndLesson, LessonsAndPopupsTest,
                         testing::Combine(testing::ValuesIn(unaskedPopups), testing::ValuesIn(roomLessons)),
                         [](const auto& info) {
                             std::string name(std::get<0>(info.param).name);
                             // Test names may not hold parentheses, so "ChangelogPopup(Clone)" is
                             // cut at index 14 to "ChangelogPopup" before the lesson's name is
                             // added.
                             name = name.substr(0, name.find('('));
                             return name + "_" + EnumName(std::get<1>(info.param));
                         });

/// The two lessons of a friend's wish come while its thought bubble is there to be tapped, and lead to its card.
class WishLessonsTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        Player().SetLevel(5);
        // Both flags are cleared, since the second lesson follows the first within one test.
        for (const TutorialId lesson : {TutorialId::ReceiveCharacterMission, TutorialId::OpenCharacterMission}) {
            SaveManager::Instance()->SetBool(EnumName(lesson), false);
        }
    }
    static std::string Text(std::string_view key) { return Localization::GetString(key); }
    static bool Completed(TutorialId id) { return SaveManager::Instance()->GetBool(EnumName(id)); }
};

TEST_F(WishLessonsTest, TheyComeWithAWishAndLeadFromItsBubbleToItsCard) {
    constexpr char wished[] = "ITEM_GS_CollOak_Landscape";
    constexpr char thought[] = "ThoughtBubble";
    // A friend who has just come tells of no wish yet.
    TutorialHooks::Current().OnTrigger(TriggerHookType::UnlockCharacter);
    Do("wait 1");
    EXPECT_FALSE(TutorialManager::Instance()->IsInTutorial()) << "a lesson of wishes without a wish";

    CharacterManager::Instance()->AddItemHintEvent(wished);
    Do(fmt::format("until visible {}", thought));
    Do(fmt::format("until visible {}", lessonBubble));
    EXPECT_EQ(TextOf(lessonBubble), Text("TUTO_RECEIVE_MISSION"));
    // Longer than a wish shows by itself.
    Do("wait 6");
    EXPECT_TRUE(Shows(thought)) << "the wish went while the lesson told of it";
    Tap(lessonBubble);
    Do(fmt::format("until visible {}", lessonBubble));
    // Both lessons speak through the same bubble path, so the text tells them apart.
    EXPECT_EQ(TextOf(lessonBubble), Text("TUTO_OPEN_MISSION"));
    ASSERT_TRUE(Shows(thought));

    // This tap does two things: it completes the second lesson and opens the shop at the wished
    // item.
    Tap(thought);
    Do("wait 1");
    EXPECT_TRUE(Completed(TutorialId::ReceiveCharacterMission));
    EXPECT_TRUE(Completed(TutorialId::OpenCharacterMission));
    EXPECT_FALSE(Shows(lessonBubble));
    EXPECT_TRUE(Shows(fmt::format("Items/{}", wished))) << "the shop does not show the wished card";
}

}  // namespace

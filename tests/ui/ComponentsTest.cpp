/*
 * Drives gestures, cameras and the countdown text from outside, with a simulated finger and small
 * templates. Listeners write names or values into one shared list, and the tests compare that list
 * with what the finger did, so both missing and repeated events show.
 */
#include "support/FingerTest.h"
#include "ui/SetUICamera.h"
#include "ui/UICamera.h"
#include "ui/gestures/CarouselInputController.h"
#include "ui/gestures/ClickEventTrigger.h"
#include "ui/gestures/DetectHorizontalSwipes.h"
#include "ui/popups/CountdownFormatter.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ComponentsTest : public FingerTest {
protected:
    // Keeps the pointer and not a copy of the text, so `name` must outlive the subscription; the
    // callers pass literals.
    void Listen(Event<>& event, const char* name) {
        event.Subscribe(this, [this, name] { heard.emplace_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(ComponentsTest, ASwipeIsFarAndQuickAndCountsOnce) {
    const auto swipes = Spawn<DetectHorizontalSwipes>();
    Listen(swipes->swipeLeft, "left");
    Listen(swipes->swipeRight, "right");
    // Each stroke is a distance in pixels and the time the finger rests before it moves. Of the
    // four, just one to the right and one to the left count.
    for (const auto& [travel, seconds] : {std::pair{250, 0.1f}, {300, 1.2f}, {260, 0.4f}, {-260, 0.1f}}) {
        Press({600, 300});
        Wait(seconds);
        MoveTo({600 + travel, 300});
        // The finger goes on while still down, which must not raise a second swipe for the same
        // press.
        MoveTo({600 + travel, 400});
        Release();
    }
    EXPECT_THAT(heard, ElementsAre("right", "left"));
}

TEST_F(ComponentsTest, ACarouselHearsOnlyOfMovementAndRelease) {
    const auto carousel = Spawn<CarouselInputController>();
    carousel->horizontalDrag.Subscribe(this, [this](float step) { heard.push_back(fmt::format("{}", step)); });
    Listen(carousel->release, "release");
    Press({600, 300});
    MoveTo({570, 300});
    // Three frames with the finger at rest add nothing; the one step heard is 570 - 600 = -30.
    Step(3);
    Release();
    EXPECT_THAT(heard, ElementsAre("-30", "release"));
}

TEST_F(ComponentsTest, AClickFinishesOnceUnlessTheFingerDrags) {
    AddTemplate(
        "Card",
        R"({"Canvas": {}, "children": {"Face": {"Image": {"size": 400}, "Button": {}, "ClickEventTrigger": {}}}})");
    const auto trigger = Instantiate("Card")->GetComponentInChildren<ClickEventTrigger>();
    Listen(trigger->clickFinish, "finish");
    Listen(trigger->clickExit, "exit");
    Listen(trigger->GetComponent<Button>()->onClick, "click");
    Step();
    Tap({640, 360});
    // Both events are due, but their order is left open. The exchange empties the list for the
    // drag that follows.
    EXPECT_THAT(std::exchange(heard, {}), testing::UnorderedElementsAre("finish", "click"));
    Press({640, 360});
    // Two moves in one drag give a single exit, and the release after them is neither a finish nor
    // a click.
    MoveTo({700, 360});
    MoveTo({720, 360});
    Release();
    EXPECT_THAT(heard, ElementsAre("exit"));
}

TEST_F(ComponentsTest, ACameraKeepsTheWidthOfItsView) {
    AddTemplate("Eye", R"({"Camera": {"fieldOfView": 60}, "HorizontalFOVCamera": {}})");
    // Views up to 4:3 keep the 60 degrees. A wider one gets a smaller vertical angle so that its
    // width stays that of 4:3: at 16:9, 2 * atan(tan(30°) * (4/3) / (16/9)) is about 46.83.
    for (const auto& [width, height, fieldOfView] :
         {std::tuple{1024, 768, 60.0f}, {720, 1280, 60.0f}, {1280, 720, 46.83f}}) {
        Screen::SetSize(width, height);
        EXPECT_NEAR(Instantiate("Eye")->GetComponent<Camera>()->fieldOfView, fieldOfView, 0.01f) << width;
    }
}

TEST_F(ComponentsTest, ScreenPointsLandOnTheInterfaceAndComeBack) {
    AddTemplate("Hud",
                R"({"children": {"Eye": {"Camera": {}, "UICamera": {}}, "Sheet": {"Canvas": {}, "SetUICamera": {}}}})");
    const auto sheet = Instantiate("Hud")->GetComponentInChildren<Widget>();
    Step();
    const Vec3 onSheet = UICamera::TranslateScreenToCameraUIPoint(*sheet, {200, 500});
    EXPECT_LT(glm::distance(UICamera::TranslateCameraUIToScreenPoint(onSheet), Vec3(200, 500, 0)), 0.1f);
    // Turned half round, the camera no longer faces the sheet, and the translation falls back to
    // the zero vector.
    UICamera::Camera()->Object().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(UICamera::TranslateScreenToCameraUIPoint(*sheet, {200, 500}), Vec3(0));
}

// Hours are not carried into days, so 100 hours show as "100". Nothing left gives "unused", and
// 101 hours and a second, just past the 101 passed in, give a blank.
TEST(CountdownFormatterTest, CountsInTotalHours) {
    const auto countdown = [](std::chrono::seconds left) {
        return CountdownFormatter::GetCountdownString({}, UtcTime(left), CountdownFormatter::Format::Short, 101);
    };
    EXPECT_EQ(countdown(0s), "unused");
    EXPECT_EQ(countdown(59s), "00:00:59");
    EXPECT_EQ(countdown(100h + 5min + 9s), "100:05:09");
    EXPECT_EQ(countdown(101h + 1s), " ");
}

}  // namespace

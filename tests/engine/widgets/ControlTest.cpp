/*
 * Drives buttons, switches, sliders, dropdowns and scroll views through simulated touches and a
 * wheel, then checks the events raised, the values held and where parts stand on screen. The two
 * fixtures build a canvas from JSON and count clicks, so a test acts and compares counts.
 * Positions are pixels on a screen whose centre is {640, 360}, with y growing upwards.
 */
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetTest.h"

using testing::ElementsAre;

namespace {

class ButtonTest : public WidgetTest {
protected:
    ButtonTest() {
        Show(R"("Group": {"CanvasGroup": {}, "children": {"Go": {"extends": "GreenButton"}}})");
        button = Get<Button>("Go");
        button->onClick.Subscribe(this, [this] { ++clicks; });
    }

    // Compares with the count from before the tap, so it can be called again in one test whatever
    // has been clicked already.
    bool ClicksOnTap() {
        const int before = clicks;
        Tap(centre);
        return clicks > before;
    }

    const Vec2 centre{640, 360};
    Ref<Button> button;
    int clicks = 0;
};

TEST_F(ButtonTest, ItSinksAtOnceAndClicksOnlyIfTheFingerLiftsOnIt) {
    Press(centre);
    EXPECT_LT(button->CurrentLook().scale, 1);
    MoveTo({10, 10});
    Wait(1);
    EXPECT_EQ(button->CurrentLook().scale, 1);
    Release();
    EXPECT_EQ(clicks, 0);

    // Leaving the button does not end the press: coming back before the lift still makes it a
    // click.
    Press(centre);
    MoveTo({10, 10});
    MoveTo(centre);
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ItsOwnFlagAndTheGroupsAboveItLockIt) {
    const Ref<CanvasGroup> group = Get<CanvasGroup>("Group");
    for (bool* allows : {&button->interactable, &group->interactable, &group->blocksTouches}) {
        *allows = false;
        EXPECT_FALSE(ClicksOnTap());
        // With blocksTouches off the pointer finds nothing here. With either interactable flag off
        // the button is still found, but gives no click, so those two rounds compare false with
        // false and the last compares true with true.
        EXPECT_EQ(Pointer::WidgetAt(centre) == nullptr, allows == &group->blocksTouches);
        *allows = true;
        EXPECT_TRUE(ClicksOnTap());
    }
}

TEST_F(ButtonTest, TheCanvasInFrontShieldsItEvenInMidPress) {
    Press(centre);
    const Ref<Canvas> cover = Show(R"("Dimmer": {"extends": "Dimmer"})");
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ClicksOnTap());

    cover->sortingOrder = -1;
    EXPECT_TRUE(ClicksOnTap());
    // Order 5 would put the cover in front again, but a canvas drawn by a camera ranks behind
    // overlays whatever its order.
    cover->sortingOrder = 5;
    cover->SetCamera(Spawn<Camera>());
    EXPECT_TRUE(ClicksOnTap()) << "an overlay is in front of every camera";
}

TEST_F(ButtonTest, ItMayDestroyItselfInAClickOrUnderTheFinger) {
    const Ref<Button> twin = Instantiate(button, button->Object().Parent());
    // The twin is a later sibling in the same place, so it takes this press. Once it is gone, the
    // release must not fall through to the button below, or the final count would be 2.
    Press(centre);
    twin->Object().DestroyNow();
    MoveTo(centre + 1.0f);
    Release();
    button->onClick.Subscribe(this, [this] { button->Object().Root().DestroyNow(); });
    Tap(centre);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ASecondFingerPressesNothing) {
    Show(R"("Other": {"extends": "RoundButton", "Image": {"at": [300, 0]}})");
    RawInput::SetFinger(0, CentreOf("Other"), true);
    Step();
    EXPECT_FALSE(ClicksOnTap());
}

using ControlTest = WidgetTest;

TEST_F(ControlTest, ASwitchFlipsAndItsKnobFollows) {
    Show(R"("Sound": {"extends": "Switch"})");
    std::vector<bool> changes;
    Get<Toggle>("Sound")->onValueChanged.Subscribe(this, [&](bool on) { changes.push_back(on); });
    Get<Toggle>("Sound")->SetOn(false);
    Tap(CentreOf("Sound"));
    Wait(0.5f);
    EXPECT_GT(CentreOf("Knob").x, CentreOf("Sound").x);
    Tap(CentreOf("Sound"));
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(ControlTest, ASliderFollowsTheFingerInWholeStepsWithinItsBounds) {
    Show(R"("Age": {"extends": "SliderBar", "Slider": {"maxValue": 10, "wholeNumbers": true}})");
    std::vector<float> values;
    Get<Slider>("Age")->onValueChanged.Subscribe(this, [&](float value) { values.push_back(value); });
    // Four pixels off the middle is rounded to 5 on the range 0 to 10, and the handle snaps back
    // to the exact centre.
    Press(CentreOf("Age") + Vec2{4, 0});
    EXPECT_NEAR(CentreOf("Handle").x, CentreOf("Age").x, 0.01f);
    // The held finger steers even off the bar, and the value stops at 10 and then at 0. Raising
    // the minimum to 1 later pushes that 0 up and reports it, hence the last entry.
    MoveTo({1270, 10});
    MoveTo({0, 10});
    Release();
    Get<Slider>("Age")->SetMinValue(1);
    EXPECT_THAT(values, ElementsAre(5, 10, 0, 1));
}

TEST_F(ControlTest, ADropdownOpensOverItsNeighboursAndClosesOnAChoiceOrOutside) {
    // Later is placed after Pick, so the open list has to rise above a widget that follows it.
    // Options count from 0, which makes Option2 the Heron.
    Show(R"("Pick": {"extends": "DropdownBox", "Image": {"anchor": "Bottom", "at": [0, 50]},
                     "Dropdown": {"options": ["Otter", "Toad", "Heron"]}},
            "Later": {"Image": {"size": 500}})");
    Tap(CentreOf("Pick"));
    Tap(CentreOf("Option2"));
    EXPECT_EQ(Get<Dropdown>("Pick")->Value(), 2);
    EXPECT_EQ(Get<Label>("Caption")->Text(), "Heron");

    Tap(CentreOf("Pick"));
    EXPECT_TRUE(SceneObject::Find("List"));
    Tap({5, 700});
    EXPECT_FALSE(SceneObject::Find("List"));
    EXPECT_EQ(Get<Dropdown>("Pick")->Value(), 2);
}

class ScrollTest : public WidgetTest {
protected:
    ScrollTest() {
        // Content of 2000 in a view of 300 scrolls from 0 to 1700. It is a button itself, which
        // lets a test tell a drag from a click.
        Show(R"("View": {"Widget": {"size": 300}, "ScrollView": {"content": "Content"}, "children": {
            "Content": {"Widget": {"anchor": "FillTop", "pivot": [0.5, 1], "size": [0, 2000]}, "Button": {}}}})");
        view = Get<ScrollView>("View");
        Get<Button>("Content")->onClick.Subscribe(this, [this] { ++clicks; });
    }

    const Vec2 centre{640, 360};
    Ref<ScrollView> view;
    int clicks = 0;
};

TEST_F(ScrollTest, ADragScrollsInsteadOfClickingAndAFlingCoastsToRest) {
    Press(centre);
    for (int frame = 1; frame <= 4; ++frame) MoveTo(centre + Vec2(0, 25 * frame));
    EXPECT_NEAR(view->Scroll().y, 100, 0.01f);
    Release();
    Wait(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(view->Scroll().y, 250);

    view->onScrolled.Subscribe(this, [] { ADD_FAILURE() << "it has not come to rest"; });
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ItStretchesPastItsEndAndSpringsBack) {
    Press(centre);
    MoveTo(centre - Vec2{0, 300});
    // A drag of 300 past the start moves the content by less than half of that, so the pull is
    // resisted.
    EXPECT_THAT(view->Scroll().y, testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Release();
    Wait(1);
    EXPECT_NEAR(view->Scroll().y, 0, 0.3f);
}

TEST_F(ScrollTest, TheWheelScrollsToTheEndAndWhatIsClippedCannotBeTouched) {
    RawInput::MoveMouse(centre);
    RawInput::TurnWheel(-100);
    Wait(4);
    EXPECT_NEAR(view->Scroll().y, 1700, 4);
    // At the end the content spans 210 to 2210 in height and so covers y = 560, but the view stops
    // at 510 and the clipped part takes no touch.
    EXPECT_FALSE(Pointer::WidgetAt(centre + Vec2{0, 200}));
}

}  // namespace

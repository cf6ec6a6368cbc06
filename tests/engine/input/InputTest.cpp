/*
 * Feeds raw mouse, key, wheel and finger events into the input system and checks what the game
 * sees after stepping frames. Raw events queue up until a step, which turns them into touches with
 * phases; recognizers turn touches into gestures, and widgets may claim a touch before the world
 * sees it. The fixtures build on one another in that order: plain touches, then gestures over a
 * collider and a widget, then a cover beneath a popup. Handlers only record or count, so each test
 * ends by comparing what was reported.
 */
#include "engine/input/Input.h"
#include "engine/input/Recognizers.h"
#include "engine/widgets/Button.h"
#include "support/FingerTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using InputTest = FingerTest;

TEST_F(InputTest, ClicksWithinOneFrameAreSeenPhaseByPhase) {
    // Both clicks are queued before any step runs, so four phase changes wait for frames of their
    // own.
    for (const float x : {10.0f, 50.0f}) {
        RawInput::MoveMouse({x, 0});
        RawInput::SetMouseButton(MouseButton::Left, true);
        RawInput::SetMouseButton(MouseButton::Left, false);
    }
    // Two steps per click: one shows the press and the next the release. Neither click may swallow
    // the other.
    for (const float x : {10.0f, 50.0f}) {
        Step();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_TRUE(Input::PointerPressed());
        Step();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_EQ(Input::PointerPosition().x, x);
        EXPECT_TRUE(Input::PointerReleased());
    }
    Step();
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, AFingerKeepsItsIdAndAFreeOneIsUsedAgain) {
    RawInput::SetFinger(70, {0, 0}, true);
    RawInput::SetFinger(71, {5, 5}, true);
    Step();
    RawInput::SetFinger(70, {0, 0}, false);
    RawInput::SetFinger(71, {8, 9}, true);
    Step();
    // The lifted finger still takes index 0 in the frame in which it ends, so the second finger is
    // at index 1 here.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(3, 4));

    RawInput::SetFinger(72, {1, 1}, true);
    Step();
    // Index and id differ now: the finger that stayed moves up to index 0 but keeps id 1, while
    // the new finger takes the freed id 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(InputTest, ReleasingEscapeIsBackButLosingTheFocusIsNot) {
    RawInput::SetKey(Key::Escape, true);
    RawInput::SetKey(Key::Escape, false);
    Step();
    // The press and the release were queued together, so the first frame shows only the press.
    // Back counts on the release, one frame later.
    EXPECT_FALSE(Input::BackPressed());
    Step();
    EXPECT_TRUE(Input::BackPressed());

    RawInput::SetKey(Key::Escape, true);
    Press({1, 1});
    // Lets go of the key and the pointer as a lost focus does. The key counts as no release and
    // the touch ends as Cancelled, not Ended.
    RawInput::ReleaseAll();
    Step();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, DigitKeysHoldThatManyFingersWithoutPressingThePointer) {
    for (const auto& [key, count] : {std::pair{Key::Digit2, 2}, {Key::Digit3, 3}, {Key::Digit4, 4}}) {
        RawInput::SetKey(key, true);
        Step(3);
        EXPECT_EQ(Input::TouchCount(), count);
        EXPECT_FALSE(Input::PointerHeld());
        RawInput::SetKey(key, false);
        Step(2);
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

// Sets up a scene with a collider in the middle, a plate of 200 by 200 in the bottom left corner
// and four recognizers, and records what they report in the order of arrival.
class GestureTest : public FingerTest {
protected:
    GestureTest() {
        AddScene("Gestures", R"({"children": {
            "Camera": {"tag": "MainCamera", "position": [0, 0, -10], "Camera": {"orthographic": true}},
            "Box": {"layer": 9, "BoxCollider": {}},
            "Hud": {"Canvas": {}, "children": {"Plate": {"Image": {"anchor": "BottomLeft", "size": 200}}}},
            "Input": {"ScreenRaycaster": {}, "TapRecognizer": {}, "DragRecognizer": {}, "LongPressRecognizer": {},
                      "PinchRecognizer": {}}}})");
        LoadScene("Gestures");
        Record<TapRecognizer>("tap");
        Record<DragRecognizer>("drag");
        Record<LongPressRecognizer>("hold");
        Record<PinchRecognizer>("pinch");
    }

    template <class T>
    void Record(std::string name) {
        // The scene has to be loaded first, since the recognizer is looked up in it. The two lists
        // are filled together, so an index means the same gesture in both.
        FindComponent<T>()->OnGesture.Subscribe(this, [this, name](const Gesture& gesture) {
            names.push_back(name);
            gestures.push_back(gesture);
        });
    }

    // The screen point over the Box collider. A point such as {50, 50} lies on the plate instead.
    const Vec2 box{640, 360};
    std::vector<std::string> names;
    std::vector<Gesture> gestures;
};

TEST_F(GestureTest, ATapMayWobbleAndNamesWhatItHit) {
    Press(box);
    MoveTo(box + 3.0f);
    Release();
    Tap({900, 600});
    ASSERT_THAT(names, ElementsAre("tap", "tap"));
    // The first tap strayed by 3 in both directions and still counts. The second hits nothing, so
    // its selection is empty.
    EXPECT_EQ(gestures[0].startSelection->Name(), "Box");
    EXPECT_FALSE(gestures[1].startSelection);
}

TEST_F(GestureTest, ADragStartsOnceAndIsNoTapEvenIfItComesBack) {
    Press(box);
    MoveTo(box + Vec2{100, -20});
    MoveTo(box);
    Release();
    // One report comes from each move and one from the lift. The touch ends where it began, but
    // having become a drag it can no longer be a tap.
    ASSERT_THAT(names, ElementsAre("drag", "drag", "drag"));
    EXPECT_TRUE(gestures[0].isStart);
    EXPECT_EQ(gestures[0].TotalMove(), Vec2(100, -20));
    EXPECT_EQ(gestures[0].startSelection->Name(), "Box");
    // The start remembers the box, while the current selection is empty because the finger has
    // already left it.
    EXPECT_FALSE(gestures[0].selection);
    EXPECT_FALSE(gestures[1].isStart);
    EXPECT_EQ(gestures[2].state, GestureRecognitionState::Recognized);
}

TEST_F(GestureTest, AFlickThatLiftsAsItMovesIsADrag) {
    Press(box);
    // No step comes between the move and the lift, so the recognizer may meet the distance only as
    // the touch ends.
    RawInput::MoveMouse(box + Vec2{0, 60});
    Release();
    ASSERT_THAT(names, ElementsAre("drag"));
    EXPECT_TRUE(gestures[0].isStart);
}

TEST_F(GestureTest, ALongPressIsReportedOnce) {
    Press(box);
    // Too short for a long press. The 2 s after it would give time for repeats, of which there
    // must be none.
    Wait(0.4f);
    EXPECT_THAT(names, IsEmpty());
    Wait(2);
    EXPECT_THAT(names, ElementsAre("hold"));
}

TEST_F(GestureTest, WidgetsAndLostFocusKeepTouchesFromTheWorld) {
    Tap({50, 50});
    // A touch belongs to the widget on which it began, even when it is dragged out over the box.
    Press({50, 50});
    MoveTo(box);
    Release();
    RawInput::MoveMouse({50, 50});
    // Turning the wheel over the plate must not become a pinch.
    RawInput::TurnWheel(1);
    Wait(1);
    Press(box);
    // The press on the box itself is cancelled before a lift, so it gives no tap and, once
    // released, no long press.
    RawInput::ReleaseAll();
    Step(2);
    EXPECT_THAT(names, IsEmpty());
}

TEST_F(GestureTest, APressOnAWidgetThatTheLostFocusCancelsIsStillTheWidgets) {
    RawInput::MoveMouse({50, 50});
    RawInput::SetMouseButton(MouseButton::Left, true);
    // Press and cancellation both arrive before the first step. They are still shown in two
    // frames, and the touch has to be known as the widget's in both.
    RawInput::ReleaseAll();
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetTouch(0).onWidget);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Cancelled);
    EXPECT_TRUE(Input::GetTouch(0).onWidget);
    EXPECT_THAT(names, IsEmpty());
}

TEST_F(GestureTest, ARecogniserSwitchedOffInMidDragWaitsForTheNextTouch) {
    const Ref<SceneObject> input = SceneObject::Find("Input");
    // Switches the recognizers off from inside the report of the first drag, while that touch is
    // still down.
    FindComponent<DragRecognizer>()->OnGesture.Subscribe(this, [&] { input->SetActive(false); });
    Press(box);
    MoveTo(box + 50.0f);
    input->SetActive(true);
    // The finger has not lifted since the switch-off, so this further move must not be reported as
    // a drag. The tap afterwards is a new touch and counts again.
    MoveTo(box + 150.0f);
    Release();
    Tap(box);
    EXPECT_THAT(names, ElementsAre("drag", "tap"));
}

TEST_F(GestureTest, TheWheelPinchesAboutThePointerAndThenLifts) {
    RawInput::MoveMouse(box);
    for (const float notches : {2.0f, -30.0f}) {
        RawInput::TurnWheel(notches);
        Wait(3);
        float total = 0;
        // Takes the recorded gestures out of the list, so the second turn is summed on its own.
        for (const Gesture& gesture : std::exchange(gestures, {})) {
            total += gesture.delta;
            EXPECT_NEAR(gesture.position.x, box.x, 0.01f);
        }
        // Dividing by the notches checks size and direction at once: 2 notches need a total above
        // 60, and -30 need one below -900.
        EXPECT_GT(total / notches, 30);
        // The wheel's pinch must end by itself, leaving no touches held down.
        EXPECT_EQ(Input::TouchCount(), 0);
    }
    EXPECT_THAT(names, testing::Each("pinch"));
}

class Knocker : public Component {
public:
    // Registered under a name, so the input code can call it without knowing the class.
    static void Describe(TypeBuilder<Knocker>& type) { type.Method("OnMouseUpAsButton", &Knocker::Knock); }
    void Knock() { ++knocks; }

    int knocks = 0;
};
REGISTER_TYPE(Knocker, Component);

TEST_F(GestureTest, ATappedColliderIsToldButADraggedOneIsNot) {
    const Ref<Knocker> knocker = SceneObject::Find("Box")->AddComponent<Knocker>();
    Tap(box);
    Press(box);
    // A move of 20 is more than a tap may wobble, so the lift that follows must not knock a second
    // time.
    MoveTo(box + 20.0f);
    Release();
    EXPECT_EQ(knocker->knocks, 1);
}

TEST_F(GestureTest, ATouchThatAWidgetTakesNeverReachesTheWorldWhateverTheFrameRate) {
    const Ref<Knocker> knocker = SceneObject::Find("Box")->AddComponent<Knocker>();
    // A panel over the box that goes as soon as its button is clicked, as a level's first panel does.
    const Ref<SceneObject> panel = SceneObject::Find("Hud/Plate");
    // Moves the plate from its corner to the middle, where it covers the box.
    panel->GetComponent<Widget>()->SetAnchor({{0.5f, 0.5f}, {0.5f, 0.5f}});
    const Ref<Button> play = panel->AddComponent<Button>();
    int clicks = 0;
    play->onClick.Subscribe(this, [&] {
        ++clicks;
        panel->SetActive(false);
    });
    for (const float frame : {1.0f / 60, 1.0f / 30, 0.2f, 1.0f, 4.0f}) {
        // With 0 frames held, press and release reach the same step. The frame lengths run from a
        // sixtieth of a second to 4 s, so a single frame may outlast the whole touch.
        for (const int framesHeld : {0, 1, 3}) {
            SCOPED_TRACE(fmt::format("{} s a frame, held {} frames", frame, framesHeld));
            panel->SetActive(true);
            world->Step(frame);
            RawInput::MoveMouse(box);
            RawInput::SetMouseButton(MouseButton::Left, true);
            for (int held = 0; held < framesHeld; ++held) world->Step(frame);
            RawInput::SetMouseButton(MouseButton::Left, false);
            // Enough steps for the click to arrive and hide the panel. The box then lies bare
            // under the pointer, which is when a leftover release could reach it.
            for (int after = 0; after < 3; ++after) world->Step(frame);
        }
    }
    // Five frame lengths times three holding times, with one click for each.
    EXPECT_EQ(clicks, 15);
    EXPECT_THAT(names, IsEmpty());
    EXPECT_EQ(knocker->knocks, 0);
}

}  // namespace

/// A cover that is wiped away by dragging over its own picture, under a popup whose button closes it.
class CoverTest : public FingerTest {
protected:
    // The popup sorts above the cover, so its button gets the touches in the corner. The cover's
    // recognizer has throughWidgets set because its own Veil fills the screen and would otherwise
    // keep the drags from it.
    CoverTest() {
        AddScene("Cover", R"({"children": {
            "Camera": {"tag": "MainCamera", "position": [0, 0, -10], "Camera": {"orthographic": true}},
            "Cover": {"Canvas": {"sortingOrder": 1}, "DragRecognizer": {"throughWidgets": true},
                      "children": {"Veil": {"Image": {"anchor": "Fill"}}}},
            "Popup": {"Canvas": {"sortingOrder": 2}, "children": {
                "Ok": {"Image": {"anchor": "BottomLeft", "size": 200}, "Button": {}}}}}})");
        LoadScene("Cover");
        FindComponent<DragRecognizer>()->OnGesture.Subscribe(this, [this] { ++wipes; });
        popup = SceneObject::Find("Popup");
        FindComponent<Button>()->onClick.Subscribe(this, [this] { popup->SetActive(false); });
    }

    Ref<SceneObject> popup;
    int wipes = 0;
};

TEST_F(CoverTest, ATouchThatAPopupTakesGoesNoFurtherEvenAsThePopupCloses) {
    struct Case {
        const char* what;
        Vec2 from, to;
        bool wipes;
    };
    // The place where the touch starts decides: from the cover it wipes even when it ends on the
    // button, and from the button it does not wipe at all.
    const Case cases[] = {
        {"a drag on the cover", {640, 360}, {900, 500}, true},
        {"a drag from the button onto the cover", {50, 50}, {600, 400}, false},
        {"a drag from the cover onto the button", {640, 360}, {50, 50}, true},
    };
    for (const Case& touch : cases) {
        popup->SetActive(true);
        wipes = 0;
        Press(touch.from);
        // Stops halfway so that the drag arrives as two moves over separate calls.
        MoveTo((touch.from + touch.to) / 2.0f);
        MoveTo(touch.to);
        Release();
        EXPECT_EQ(wipes > 0, touch.wipes) << touch.what;
    }

    // A tap that closes the popup, and a drag that begins once it has gone, which the cover now takes.
    popup->SetActive(true);
    wipes = 0;
    Tap({50, 50});
    EXPECT_FALSE(popup->IsActiveSelf());
    // The tap closed the popup, but its touch stays with the button and must not count as a wipe.
    EXPECT_EQ(wipes, 0);
    // The same point as the tap, now over the bare cover, so a new touch there does wipe.
    Press({50, 50});
    MoveTo({300, 300});
    Release();
    EXPECT_GT(wipes, 0);
}

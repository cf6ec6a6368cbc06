/*
 * Checks the settings switches, and the way a touch travels through an input camera to the blocks.
 * A table of member pointers lets one loop put each switch through the same steps. The input tests
 * build blocks from JSON text, press at pixel positions, and compare the journal that the blocks
 * write. Taking the journal also empties it, so each comparison covers only what came since the
 * one before.
 */
#include "engine/assets/Preferences.h"
#include "engine/input/RawInput.h"
#include "engine/render/Camera.h"
#include "support/FingerTest.h"
#include "support/ui/BlockKit.h"
#include "ui/blocks/GenericSettings.h"
#include "ui/blocks/InputBlock.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Switch = std::pair<bool (GenericSettings::*)() const, void (GenericSettings::*)(bool)>;

struct SwitchCase {
    const char* name;
    Switch access;
    Event<bool> GenericSettings::*changed;
    bool byDefault;
};

const SwitchCase switches[] = {
    {"narration",
     {&GenericSettings::Narration, &GenericSettings::SetNarration},
     &GenericSettings::OnNarrationChanged,
     true},
    {"useRecording",
     {&GenericSettings::UseRecording, &GenericSettings::SetUseRecording},
     &GenericSettings::OnUseRecordingChanged,
     false},
    {"autoplay",
     {&GenericSettings::Autoplay, &GenericSettings::SetAutoplay},
     &GenericSettings::OnAutoplayChanged,
     false},
    {"arrows", {&GenericSettings::Arrows, &GenericSettings::SetArrows}, &GenericSettings::OnArrowsChanged, false},
    {"music", {&GenericSettings::Music, &GenericSettings::SetMusic}, &GenericSettings::OnMusicChanged, true},
    {"sound", {&GenericSettings::Sound, &GenericSettings::SetSound}, &GenericSettings::OnSoundChanged, true},
    {"tutorials",
     {&GenericSettings::Tutorials, &GenericSettings::SetTutorials},
     &GenericSettings::OnTutorialsChanged,
     false},
};

using SettingsTest = WorldTest;

TEST_F(SettingsTest, TheFirstUseMakesOneSettingsObjectAndNoneIsMadeOnceItIsGone) {
    const Ref<GenericSettings> settings = GenericSettings::Instance();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Object().Name(), "Settings");
    EXPECT_EQ(GenericSettings::Instance(), settings);
    EXPECT_TRUE(settings->ShouldPlayNarrationIfUseRecordingFails());

    const Ref<GenericSettings> second = Spawn<GenericSettings>("Other");
    EXPECT_EQ(GenericSettings::Instance(), settings) << "a second one does not take over";
    // `second` is still alive when this object goes, yet Instance() then gives null: it neither
    // adopts the other one nor makes a new one. Only Find leaves a warning.
    settings->Object().DestroyNow();
    EXPECT_FALSE(GenericSettings::Instance());
    EXPECT_FALSE(GenericSettings::Find("a test"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("[GenericSettings] a test finds no settings, and goes by the defaults"));
}

TEST_F(SettingsTest, EachSwitchStartsAtItsDefaultAndTellsOfAChangeOnlyWhenItChanges) {
    GenericSettings& settings = *GenericSettings::Instance();
    for (const SwitchCase& each : switches) {
        const auto [read, write] = each.access;
        EXPECT_EQ((settings.*read)(), each.byDefault) << each.name;
        // The handler writes here by reference, and the vector dies with the round, so the handler
        // is unsubscribed before the round ends. Of the three writes, only the middle one changes
        // the value: music, on by default, is set to true, false and false, and is heard once, as
        // false.
        std::vector<bool> heard;
        (settings.*each.changed).Subscribe(this, [&heard](bool value) { heard.push_back(value); });
        (settings.*write)(each.byDefault);
        (settings.*write)(!each.byDefault);
        (settings.*write)(!each.byDefault);
        EXPECT_EQ((settings.*read)(), !each.byDefault) << each.name;
        EXPECT_THAT(heard, ElementsAre(!each.byDefault)) << each.name;
        (settings.*each.changed).UnsubscribeAll(this);
    }
}

TEST_F(SettingsTest, SoundAndMusicAreOnOnlyWhenTheirPreferenceIsOne) {
    // Only 1 means on: 2 gives the same result as 0. Each round stores its number after the
    // restart and before it asks for Instance(), so the number is in place by then.
    for (const auto& [stored, on] : {std::pair{0, false}, {1, true}, {2, false}}) {
        Restart();
        Preferences::SetInt("Sound", stored);
        Preferences::SetInt("Music", stored);
        EXPECT_EQ(GenericSettings::Instance()->Sound(), on) << stored;
        EXPECT_EQ(GenericSettings::Instance()->Music(), on) << stored;
    }
    Restart();
    Preferences::DeleteAll();
    EXPECT_TRUE(GenericSettings::Instance()->Sound());
    EXPECT_TRUE(GenericSettings::Instance()->Music());
}

/// An input camera that sees 100 pixels to a unit, with the screen's centre at the origin.
class InputTest : public FingerTest {
protected:
    // An orthographic size is half the height of the view, so 3.6 gives 7.2 units, which fill 720
    // pixels at 100 to a unit.
    InputTest() {
        AddTemplate("Eye", R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 3.6}})");
        AddTemplate("Manager", R"({"children": {"Eye": {"extends": "Eye"},
                                               "Input": {"InputManager": {"inputCameras": ["Eye"]}}}})");
    }

    /// A block that writes each of its moments in the journal, on a box of that size at that place.
    static std::string Listening(std::string_view name, Vec2 at, Vec2 size = {1, 1}, std::string_view more = "") {
        // The moments become one JSON list, with a comma before each entry but the first. An entry
        // sends `Heard` with the block's name and the moment, so a tap on `box` starts with `Heard
        // box TapBegan` in the journal.
        std::string events;
        for (const char* moment : {"TapBegan", "TapEnded", "SwipeLeftRight", "SwipeRightLeft"}) {
            events += fmt::format(R"({}{{"type": "{}", "target": ".", "message": "Heard", "parameters": "{} {}"}})",
                                  events.empty() ? "" : ", ", moment, name, moment);
        }
        // `more` lands right after the event list, inside InputBlock, so it must be empty or begin
        // with a comma.
        return fmt::format(
            R"({{"position": [{}, {}, 0], "BoxCollider": {{"size": [{}, {}, 1]}}, "BlockWitness": {{}},
                 "InputBlock": {{"eventsToSend": [{}] {}}}, "children": {{}}}})",
            at.x, at.y, size.x, size.y, events, more);
    }
    static Vec2 Screen(Vec2 world) { return {640 + 100 * world.x, 360 + 100 * world.y}; }
    void Swipe(Vec2 from, float travel, float seconds) {
        Press(from);
        // Two frames come off the wait to make room for the other steps of the gesture.
        Wait(seconds - 2 * frameSeconds);
        MoveTo(from + Vec2{travel, 0});
        Release();
    }
};

TEST_F(InputTest, ATouchEndsInATapAndAQuickFarOneInASwipeToo) {
    Instantiate("Manager");
    // The box is 12 units wide, 1200 pixels about the centre, so a finger that starts at 640 and
    // travels 320 pixels either way ends inside it.
    AddTemplate("Wide", Listening("wide", {0, 0}, {12, 2}));
    Instantiate("Wide");
    Step();
    // At this width, 0.20 is 256 pixels and still a swipe, while 0.19 is about 243 and is not. The
    // 320 pixels of 0.25 count in half a second but not in a whole one.
    const float width = 1280;
    for (const auto& [travel, seconds, swipe] :
         std::vector<std::tuple<float, float, const char*>>{{0.25f * width, 0.5f, "wide SwipeLeftRight"},
                                                            {0.20f * width, 0.3f, "wide SwipeLeftRight"},
                                                            {-0.25f * width, 0.5f, "wide SwipeRightLeft"},
                                                            {0.25f * width, 1.0f, nullptr},
                                                            {0.19f * width, 0.3f, nullptr}}) {
        Swipe({640, 360}, travel, seconds);
        std::vector<std::string> expected = {"Heard wide TapBegan", "Heard wide TapEnded"};
        if (swipe) expected.push_back(fmt::format("Heard {}", swipe));
        EXPECT_EQ(TakeBlockJournal(), expected) << travel << " pixels in " << seconds << " s";
    }
}

TEST_F(InputTest, ACancelledTouchAndATouchThatNoCameraSeesReachNothing) {
    AddTemplate("Box", Listening("box", {0, 0}));
    Instantiate("Box");
    Spawn<InputManager>();
    Tap(Screen({0, 0}));
    EXPECT_THAT(TakeBlockJournal(), IsEmpty()) << "there is no input camera";

    InputManager::Instance()->RegisterInputCamera(Instantiate("Eye")->GetComponent<Camera>(), -1);
    Press(Screen({0, 0}));
    // This ends the touch without a tap: TapEnded stays out of the journal even after two more
    // steps. The tap that follows gives both moments, so the cancelled touch does not block the
    // next.
    RawInput::ReleaseAll();
    Step(2);
    EXPECT_THAT(TakeBlockJournal(), ElementsAre("Heard box TapBegan"));
    Tap(Screen({0, 0}));
    EXPECT_THAT(TakeBlockJournal(), ElementsAre("Heard box TapBegan", "Heard box TapEnded"));
}

TEST_F(InputTest, AModalBlockKeepsTheInputForItselfAndTheBlocksBelowIt) {
    Instantiate("Manager");
    AddTemplate("Modal", fmt::format(R"({{"children": {{"A": {}, "C": {}}}}})",
                                     Listening("A", {-2, 0}, {1, 1}, R"(, "modal": true)"), Listening("C", {2, 0})));
    const Ref<SceneObject> root = Instantiate("Modal");
    AddTemplate("Child", Listening("B", {0, 2}));
    // B hangs under A, so its place {0, 2} counts from A at {-2, 0}, which is why it is tapped at
    // {-2, 2}.
    Instantiate("Child", root->FindChild("A"))->SetName("B");
    root->FindChild("A")->GetComponent<InputBlock>()->UpdateChildren();
    Step();
    // The first tap hits C, which stands beside the modal A, and leaves no trace.
    for (const Vec2& at : {Vec2{2, 0}, Vec2{-2, 2}, Vec2{-2, 0}}) Tap(Screen(at));
    EXPECT_THAT(TakeBlockJournal(),
                ElementsAre("Heard B TapBegan", "Heard B TapEnded", "Heard A TapBegan", "Heard A TapEnded"));

    // D is modal too and lies outside A, so it now shuts A out; A hears again once D is destroyed.
    AddTemplate("Later", Listening("D", {0, -2}, {1, 1}, R"(, "modal": true)"));
    const Ref<SceneObject> later = Instantiate("Later");
    Step();
    for (const Vec2& at : {Vec2{-2, 0}, Vec2{0, -2}}) Tap(Screen(at));
    EXPECT_THAT(TakeBlockJournal(), ElementsAre("Heard D TapBegan", "Heard D TapEnded")) << "the later one decides";

    later->DestroyNow();
    Tap(Screen({-2, 0}));
    EXPECT_THAT(TakeBlockJournal(), ElementsAre("Heard A TapBegan", "Heard A TapEnded"));
}

TEST_F(InputTest, ASecondManagerStandsDown) {
    const Ref<InputManager> first = Spawn<InputManager>("First");
    const Ref<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<InputManager>();
    Step();
    EXPECT_FALSE(second->GetComponent<InputManager>());
    EXPECT_EQ(InputManager::Instance(), first);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Input Manager already exists. Destroying this instance: Second"));
}

}  // namespace

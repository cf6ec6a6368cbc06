/*
 * Checks the services that deal with the device: the Back button, language, quality level, rating
 * and update dialogs, network checks and identifiers. RecordingDevice plays the part of the phone,
 * with its properties set by the tests and its dialogs and opened pages recorded. Settings come
 * from ConfigManager, which must be filled before the service that reads them starts. Restart
 * separates what is held in memory from what is stored. The last test covers a helper for events.
 */
#include "data/ConfigManager.h"
#include "engine/assets/Preferences.h"
#include "engine/input/RawInput.h"
#include "engine/platform/RecordingDevice.h"
#include "services/platform/AndroidBackButtonManager.h"
#include "services/platform/AppRater.h"
#include "services/platform/NativeMessagesSystem.h"
#include "services/platform/NetworkChecker.h"
#include "services/platform/PlatformUtilsManager.h"
#include "services/platform/QualitySetter.h"
#include "services/platform/UniqueDeviceIdentifier.h"
#include "services/platform/Utils.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// Being Tracked lets the stack notice that an item has been destroyed without first being removed.
struct BackCounter : Tracked, IBackStackItem {
    void OnBackPressed() override { ++presses; }

    int presses = 0;
};

// The two methods have the same signature, so they can be told apart only by which method they
// are, not by type.
struct Listener : Tracked {
    void OnWin(int /*level*/) {}
    void OnLose(int /*level*/) {}
};

class PlatformTest : public WorldTest {
protected:
    // A whole key press takes two frames, one with the key down and one with it up. It must count
    // as a single press.
    void PressBack() {
        for (const bool isDown : {true, false}) {
            RawInput::SetKey(Key::Escape, isDown);
            Step();
        }
    }
    // Takes JSON objects separated by commas and puts them in the "generalConfig" list, with "id"
    // as the key of a row.
    static void Configure(const std::string& rows) {
        ConfigManager::General().Init(R"({"generalConfig": [)" + rows + "]}", {"id"}, "");
    }
};

TEST_F(PlatformTest, BackReachesTheTopLivingItemUntilTheSceneChanges) {
    BackCounter bottom;
    BackCounter top;
    const auto stack = AndroidBackButtonManager::Instance();
    stack->Object().KeepAcrossScenes();
    stack->Add(bottom);
    stack->Add(top);
    // The second Add counts: one Remove leaves top on the stack, and it takes another to get it
    // off.
    stack->Add(top);
    stack->Remove(top);
    PressBack();
    EXPECT_EQ(top.presses, 1);
    EXPECT_EQ(bottom.presses, 0);

    stack->Remove(top);
    {
        // Ends its life while it is on top of the stack, so the next press has to pass over it and
        // reach bottom.
        BackCounter gone;
        stack->Add(gone);
    }
    PressBack();
    EXPECT_EQ(bottom.presses, 1);

    LoadScene("Empty");
    // The stack itself is kept across scenes, but its items are dropped when the scene changes.
    EXPECT_FALSE(stack->Contains(bottom));
}

TEST_F(PlatformTest, TheCultureIsChosenOnceByLanguage) {
    for (const auto& [locale, culture] : {std::pair{"pt_BR", "pt-PT"}, {"fr_CA", "fr-FR"}, {"zh_CN", "en-US"}}) {
        // The culture is remembered after the first request, so each locale needs a fresh start.
        // That is also why the later switch to German changes nothing.
        Restart();
        RecordingDevice::Current().locale = DeviceLocale::Parse(locale);
        // The language decides and the region is ignored, so pt_BR gives pt-PT. A language without
        // a culture of its own here, such as zh, gives en-US.
        EXPECT_EQ(PlatformUtilsManager::CurrentCulture().Name(), culture);
        RecordingDevice::Current().locale = DeviceLocale::Parse("de_DE");
        EXPECT_EQ(PlatformUtilsManager::CurrentCulture().Name(), culture);
    }
}

TEST_F(PlatformTest, TheHighestForcedQualityWinsOverWhatTheDeviceCanDo) {
    Configure(R"({"id": "FORCED_QUALITY_2", "value": "Slab"}, {"id": "FORCED_QUALITY_6", "value": "Brick,Slab"})");
    const auto levelOf = [](const char* model, int shaderLevel) {
        RecordingDevice::Current().model = model;
        RecordingDevice::Current().shaderLevel = shaderLevel;
        const auto setter = QualitySetter::Instance();
        setter->Initialize();
        // Removes the setter so that the result for one device cannot carry over to the next.
        setter->Object().DestroyNow();
        return setter->QualityLevel();
    };
    // Slab is listed for levels 2 and 6, and the higher one wins despite the low shader level.
    // Pebble is not listed, so its shader level decides, with the step from 0 to 3 lying between
    // 29 and 30.
    EXPECT_EQ(levelOf("Slab", 20), 6);
    EXPECT_EQ(levelOf("Pebble", 29), 0);
    EXPECT_EQ(levelOf("Pebble", 30), 3);
}

TEST_F(PlatformTest, ASetUpRunsOnlyOnItsPlatforms) {
    for (const bool isNegated : {false, true}) {
        const std::string name = fmt::format("Setup{}", isNegated);
        // Doubled braces stand for single ones in fmt. The bool is written as true or false, which
        // is valid JSON as it stands.
        AddTemplate(name, fmt::format(R"({{"children": {{"Extra": {{}}}}, "PlatformGameObjSetup": {{
            "targetPlatforms": ["Linux"], "negateTargetPlaforms": {}, "destroyGameObjects": ["Extra"]}}}})",
                                      isNegated));
        // The tests count as running on Linux, so the plain set-up destroys "Extra" and the
        // negated one leaves it.
        EXPECT_EQ(Instantiate(name)->ChildCount(), isNegated ? 1 : 0);
    }
}

TEST_F(PlatformTest, TheRaterWaitsFiveDaysAndRemembersARefusal) {
    const auto asksOnDay = [](int day) {
        Time::SetUtcNow(Thrumwork::Utils::baseDate + std::chrono::days(day));
        AppRater::Instance()->TryShowAppRater("Rate us", "Please", "Rate", "Later", "Never", false, 0, {});
        return NativeMessagesSystem::Instance()->IsMessageShowing();
    };
    Spawn<AppRater>();
    ASSERT_TRUE(asksOnDay(100));
    // Answer 0 only postpones the question. Asked on day 100, the player is left alone on day 104
    // and asked again on day 105.
    RecordingDevice::Current().AnswerDialog(0);
    EXPECT_FALSE(asksOnDay(104));
    ASSERT_TRUE(asksOnDay(105));
    RecordingDevice::Current().AnswerDialog(2);
    // A new rater has no memory of its own, so its silence on day 200 shows that the refusal was
    // stored.
    Spawn<AppRater>();
    EXPECT_FALSE(asksOnDay(200));
    EXPECT_THAT(RecordingDevice::Current().openedUrls, ElementsAre());
}

TEST_F(PlatformTest, TheUpdateDialogOpensTheStoreOnce) {
    ProjectHelpers::ShowNativeMessageUpdateApp();
    RecordingDevice::Current().AnswerDialog(0);
    // A second press reported for a dialog already answered must not open the store again.
    NativeMessagesSystem::Instance()->ButtonPressed("0");
    EXPECT_THAT(RecordingDevice::Current().openedUrls, ElementsAre("market://details?id=com.example.quillary"));
}

TEST_F(PlatformTest, TheNetworkIsCheckedAtOnceAndThenAtIntervals) {
    Configure(R"({"id": "INTERNET_CONNECTION_CHECK_INTERVAL", "value": "5"})");
    int checks = 0;
    NetworkChecker::Instance()->NetworkCheckCompleted.Subscribe(this, [&] { ++checks; });
    NetworkChecker::Instance()->CheckNetworkConnection();
    Step();
    EXPECT_EQ(checks, 1);
    Wait(11);
    // One check comes at once, and the 11 seconds of waiting hold two more, at about 5 and 10
    // seconds.
    EXPECT_EQ(checks, 3);
}

TEST_F(PlatformTest, TheDeviceKeepsItsIdentifiersAcrossARestart) {
    using Quarvel::DeviceIdentifier::UniqueDeviceIdentifier::GetOrCreateDeviceIdentifier;
    // One character short of a full identifier, so the stored value must be replaced and not
    // returned.
    Preferences::SetString("DeviceGUID", std::string(31, 'A'));
    const std::string guid = Thrumwork::Utils::GetDeviceGUID();
    const std::string identifier = GetOrCreateDeviceIdentifier().value();
    EXPECT_THAT(guid, MatchesRegex("[0-9A-F]{32}"));
    EXPECT_THAT(identifier, MatchesRegex("[-0-9a-f]{36}"));
    Restart();
    EXPECT_EQ(Thrumwork::Utils::GetDeviceGUID(), guid);
    EXPECT_EQ(GetOrCreateDeviceIdentifier(), identifier);
}

TEST_F(PlatformTest, AnEventContainsAMethodOnlyForTheOwnerThatSubscribedIt) {
    using Thrumwork::Utils::EventContainsMethod;
    Listener first, second;
    Event<int> stable;
    // This owner subscribes a lambda, so the event knows the owner but not OnWin for it. Both
    // owner and method have to match.
    stable.Subscribe(&second, [](int /*level*/) {});
    stable.Subscribe(&first, &Listener::OnWin);
    EXPECT_TRUE(EventContainsMethod(stable, &Listener::OnWin, &first));
    EXPECT_FALSE(EventContainsMethod(stable, &Listener::OnLose, &first));
    EXPECT_FALSE(EventContainsMethod(stable, &Listener::OnWin, &second));
    stable.Unsubscribe(&first, &Listener::OnWin);
    EXPECT_FALSE(EventContainsMethod(stable, &Listener::OnWin, &first));
    EXPECT_FALSE(EventContainsMethod(Event<int>{}, &Listener::OnWin, &first));
}

}  // namespace

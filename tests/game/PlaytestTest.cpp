/*
 * Tests the playtest tool itself: its text commands, its traces of sounds and events, its locale
 * and clock options, and the finished program. `ShowcaseTest` runs the commands on a made-up
 * screen whose layout is known to the pixel, while other fixtures use the real game, its levels
 * and its room. `Do` carries out a command and returns its answer as JSON, and `WhyNot` gives the
 * reason for a refusal. Reading `sounds` or `events` empties that list, so tests often read one
 * early just to clear it. The last tests start the program as a separate process and talk to it
 * through its input and output.
 */
#include <cstdio>

#include "economy/lives/LivesSystem.h"
#include "engine/input/Input.h"
#include "engine/input/Recognizers.h"
#include "engine/io/File.h"
#include "engine/platform/Offscreen.h"
#include "engine/widgets/Widgets.h"
#include "game/GameTest.h"
#include "game/RoomTest.h"
#include "playtest/Command.h"
#include "playtest/IsoTime.h"
#include "playtest/LocaleTag.h"
#include "playtest/RunPool.h"
#include "support/Folders.h"
#include "support/Showcase.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// `share` is measured from the bottom left of that object's widget.
Pixel PixelOf(const Bitmap& picture, std::string_view name, Vec2 share) {
    // For Play on the 1280x720 showcase, the bottom left is at 1010, 22, so a share of 0.8, 0.4 of
    // its 240x84 pixels gives 1202, 55 after the fractions are cut off. A share below 0 or above 1
    // picks a point beside the widget.
    const Rect rect = SceneObject::Find(name)->GetComponent<Widget>()->ScreenRect();
    const glm::ivec2 point = rect.Min() + rect.Size() * share;
    return picture.Get(point.x, point.y);
}

class ShowcaseTest : public GameTest {
protected:
    // Returns once the showcase is the current scene, so tests can use its objects at once.
    void Open(glm::ivec2 size = {1280, 720}) {
        Start({.size = size, .firstScene = ""});
        LoadShowcase();
        Do("until scene Showcase");
    }

    /// Null if it is not listed.
    Json UiItem(std::string_view name) {
        // Asks for the list anew on each call, so the answer fits the present frame. The first
        // item of that name wins.
        const Json answer = Do("ui");
        for (const Json& item : answer["items"].Items()) {
            if (item["name"] == Json(name)) return item;
        }
        return {};
    }
};

TEST_F(ShowcaseTest, ATapByNameFailsWhileAPopupIsInTheWay) {
    Open();
    EXPECT_THAT(WhyNot("tap Ok"), HasSubstr("nothing visible"));
    Do("tap Settings");
    Do("until visible Popup/Panel");
    // Play is still visible behind the popup, but a touch there would land on the Dimmer, so the
    // command names that instead of tapping.
    EXPECT_THAT(WhyNot("tap Play"), HasSubstr("Dimmer would take the touch"));
    // A tap on the label has to reach the button that holds it, and it closes the popup so that
    // Play can be tapped again.
    Do("tap Ok/Text");
    Do("tap Play");
    // One sound for each of the three taps that went through, on Settings, Ok and Play; the
    // refused ones post nothing. The second reading finds the list emptied by the first.
    EXPECT_EQ(Do("sounds")["events"].Size(), 3u);
    EXPECT_EQ(Do("sounds")["events"].Size(), 0u);
}

TEST_F(ShowcaseTest, UiListsWhatShowsInPixelsFromTheTopLeft) {
    Open();
    EXPECT_EQ(UiItem("Play")["text"], Json("Play"));
    // Left, top, width and height: 1010 + 240 leaves 30 pixels to the right edge of 1280, and 614
    // + 84 leaves 22 to the bottom edge of 720.
    EXPECT_EQ(UiItem("Play")["rect"], Json::Array({1010, 614, 240, 84}));
    EXPECT_EQ(UiItem("Locked")["enabled"], Json(false));

    Do("tap 1220 54");
    EXPECT_FALSE(UiItem("Cell0").IsNull());
    EXPECT_TRUE(UiItem("Cell17").IsNull());
    // Drags the list up by 400 pixels in half a second. The wait lets it run out, after which
    // Cell0 has left the view and Cell17 has come into it, so hidden cells are not listed.
    Do("drag 480 500 480 100 0.5");
    Do("wait 2");
    EXPECT_TRUE(UiItem("Cell0").IsNull());
    Do("tap Cell17");
}

TEST_F(ShowcaseTest, UiNamesThePictureOfEachImage) {
    Open();
    EXPECT_EQ(UiItem("Timer")["kind"], Json("image"));
    EXPECT_EQ(UiItem("Timer")["picture"], Json("icon_coin"));
    EXPECT_EQ(UiItem("Home")["picture"], Json("ui_round_gold"));
    EXPECT_TRUE(UiItem("Dimmer").IsNull());

    Do("tap Settings");
    Do("wait 1");
    EXPECT_EQ(UiItem("Dimmer")["kind"], Json("image"));
    // An image without a picture is still listed, with null in its place, and is told apart from
    // an image that is not showing at all.
    EXPECT_TRUE(UiItem("Dimmer")["picture"].IsNull()) << "plain colour";
    EXPECT_EQ(UiItem("Dimmer")["rect"], Json::Array({0, 0, 1280, 720}));
}

TEST_F(ShowcaseTest, SoundsTellTheFrameAndTheTimeOfEachPost) {
    Open();
    // Clears the list, so that the sounds read below come from the tap alone.
    Do("sounds");
    // The sounds must fall after this frame and no later than the one in which the tap's answer
    // came.
    const std::int64_t before = Do("wait 1")["frame"].AsInt64();
    const std::int64_t after = Do("tap Play")["frame"].AsInt64();
    const Json sounds = Do("sounds");
    ASSERT_GT(sounds["posted"].Size(), 0u);
    ASSERT_EQ(sounds["posted"].Size(), sounds["events"].Size());
    for (std::size_t i = 0; i < sounds["posted"].Size(); ++i) {
        const Json& sound = sounds["posted"][i];
        EXPECT_EQ(sound["name"], sounds["events"][i]);
        EXPECT_GT(sound["frame"].AsInt64(), before);
        EXPECT_LE(sound["frame"].AsInt64(), after);
        // Time and frame must tell the same moment: at 30 frames a second, a sound in frame 45 has
        // a time of 1.5 s. The tolerance leaves room for a rounded time.
        EXPECT_NEAR(sound["time"].AsFloat(), sound["frame"].AsFloat() * Playtest::frameSeconds, 0.002f);
    }
}

TEST_F(ShowcaseTest, PinchBackAndSuspendReachTheGame) {
    Open();
    // A pinch reaches the game as a series of small steps, so their sum is compared, not a single
    // one.
    float spread = 0;
    SceneObject::Create("Zoom")->AddComponent<PinchRecognizer>()->OnGesture.Subscribe(
        this, [&](const Gesture& pinch) { spread += pinch.delta; });
    Do("pinch 2");
    EXPECT_NEAR(spread, 256, 0.1f);

    int backs = 0;
    // Looks at the back button in each frame and adds up the frames in which it counts as pressed,
    // so a total of 1 means that one press is seen for a single frame.
    FindComponent<Canvas>()->CallEvery(0, Playtest::frameSeconds, [&] { backs += Input::BackPressed(); });
    Do("back");
    EXPECT_EQ(backs, 1);

    std::vector<bool> pauses;
    World::OnPause.Subscribe(this, [&](bool paused) { pauses.push_back(paused); });
    Do("suspend");
    Do("quit");
    // Suspending pauses and wakes the game, which gives true and false, and quitting pauses it
    // once more.
    EXPECT_THAT(pauses, ElementsAre(true, false, true));
    EXPECT_THAT(WhyNot("wait 1"), HasSubstr("has quit"));
}

TEST_F(ShowcaseTest, BadCommandsAreRefusedAndAHopelessWaitEnds) {
    Open();
    for (const char* command :
         {"wait", "wait soon", "wait -1", "wait nan", "drag 1 2 3", "pinch 0", "back now", "tap"}) {
        // A missing, unreadable, negative or surplus argument is answered with the command's
        // usage, not carried out in part.
        EXPECT_THAT(WhyNot(command), HasSubstr("usage: ")) << command;
    }
    // An unknown word after "until" makes the whole command unknown, so there is no usage to show.
    EXPECT_THAT(WhyNot("until doomsday"), HasSubstr("unknown command"));
    WhyNot("shot /no/such/folder/a.png");

    const std::int64_t before = Time::Frame();
    EXPECT_THAT(WhyNot("until visible Unicorn"), HasSubstr("120 s"));
    // The wait is measured in game time, 120 s at 30 frames a second, so it ends after exactly
    // 3600 frames however fast the machine is.
    EXPECT_EQ(Time::Frame() - before, 3600);
}

TEST_F(ShowcaseTest, ThePopupFitsAndIsDrawnOnEveryShapeOfScreen) {
    // The sizes cover 16:9, the squarer 4:3 and a very wide screen.
    for (const glm::ivec2& size : {glm::ivec2{1280, 720}, {1024, 768}, {2560, 1080}}) {
        Open(size);
        const std::string picture = BuildFolder() / "showcase" / fmt::format("{}x{}", size.x, size.y);
        Do("wait 2");
        Do(fmt::format("shot {}-room.png", picture));
        Do("tap Settings");
        Do("wait 1");
        Do(fmt::format("shot {}-popup.png", picture));

        const Json answer = Do("ui");
        for (const Json& item : answer["items"].Items()) EXPECT_FALSE(item.Contains("overflows")) << item.Dump();
        const Rect ribbon = SceneObject::Find("Ribbon")->GetComponent<Widget>()->ScreenRect();
        EXPECT_LT(ribbon.Max().y, size.y);

        const Bitmap room = Bitmap::FromImageFile(File::Read(picture + "-room.png")).value();
        const Bitmap popup = Bitmap::FromImageFile(File::Read(picture + "-popup.png")).value();
        EXPECT_EQ(glm::ivec2(popup.Width(), popup.Height()), size);
        // Compares channels with each other instead of with a fixed colour, so small changes of
        // shade do not matter.
        EXPECT_GT(PixelOf(room, "Play", {0.8f, 0.4f}).g, PixelOf(room, "Play", {0.8f, 0.4f}).r + 50) << "green";
        // The same point is read in both pictures, and the Dimmer has to take away more than half
        // of its green.
        EXPECT_LT(PixelOf(popup, "Play", {0.8f, 0.4f}).g, PixelOf(room, "Play", {0.8f, 0.4f}).g / 2) << "dimmed";
        // The point lies a tenth of the shelf's height below the shelf. A cell that was not
        // clipped would cover the parchment there.
        EXPECT_GT(PixelOf(popup, "Shelf", {0.15f, -0.1f}).b, 170) << "parchment, with no cell hanging out";
    }
}

TEST_F(ShowcaseTest, APopupOnACameraIsDrawnOverTheRoomAndTakesTaps) {
    Open();
    Do("tap Settings");
    // Hides the rest of the interface, then ties the popup's canvas to the main camera. The popup
    // now has to be drawn over the room and hit by taps through that camera.
    SceneObject::Find("Hud")->SetActive(false);
    SceneObject::Find("Popup")->GetComponent<Canvas>()->SetCamera(Camera::Main());
    Do("wait 1");
    EXPECT_GT(PixelOf(Offscreen::Screenshot(), "Shelf", {0.15f, -0.1f}).b, 170);
    Do("tap Close");
    EXPECT_FALSE(SceneObject::Find("Popup"));
}

class LocaleTest : public GameTest {
protected:
    /// Of the visible label of that name.
    std::string TextOf(std::string_view name) {
        const Json answer = Do("ui");
        for (const Json& item : answer["items"].Items()) {
            if (item["name"] == Json(name)) return item["text"].AsString();
        }
        // A text that no label is expected to show, so a missing label fails the comparison and
        // says so in the message.
        return "(none)";
    }
};

TEST_F(LocaleTest, TheCulturesScreenShowsWhatThePhoneSaysWhileThePlayersTextsStayTheGames) {
    struct Case {
        const char* locale;
        const char* deviceCulture;
        const char* resolvedCulture;
    };
    for (const Case& expected : {Case{"fr-FR", "fr-FR", "en-GB"}, Case{"es-MX", "es-MX", "en-US"}}) {
        Start({.locale = *ParseLocaleTag(expected.locale), .firstScene = "LocalizationDemo"});
        Do("until visible DeviceCultureName");
        // Drops the language and the hyphen, so "fr-FR" leaves the country "FR".
        EXPECT_EQ(TextOf("NativeCountryString"), std::string_view(expected.locale).substr(3));
        EXPECT_EQ(TextOf("DeviceCultureName"), expected.deviceCulture);
        EXPECT_EQ(TextOf("ResolvedCultureName"), expected.resolvedCulture);

        // Every culture reads the one text resource: a player in France or Mexico reads the English texts.
        Start({.locale = *ParseLocaleTag(expected.locale)});
        Do("until visible Play");
        EXPECT_EQ(TextOf("Tagline"), "Match the gems, make a home") << expected.locale;
    }
}

/// Fails unless the device answers with that code, as "fr_FR".
void ExpectLocale(Playtest&, const Arguments& arguments, Json&) {
    // A pool tells its caller just whether the runs passed, so the check has to be made inside the
    // run. Throwing is what makes the command, and with it the run, fail.
    const std::string code = Device::Current().Locale().Code();
    if (code != arguments.Word(0)) throw std::runtime_error("the device answers " + code);
}

// Nothing refers to this constant by name. The runs below find the command by its words "expect
// locale".
const Command expectLocale{"expect locale", "CODE", ExpectLocale};

TEST(RunPoolTest, EachRunPlaysOnADeviceSetToTheLocaleThatItWasGiven) {
    struct Case {
        const char* locale;
        const char* code;
        bool passes;
    };
    // Tags may use a hyphen or an underscore. The last case expects the wrong code on purpose, to
    // show that a failing command makes `Finish` return false.
    for (const Case& expected : {Case{"fr-FR", "fr_FR", true}, Case{"es_MX", "es_MX", true}, Case{"", "en_US", true},
                                 Case{"es-MX", "en_US", false}}) {
        RunPool pool(1, 1);
        pool.Start({.name = "locale",
                    .commands = {"wait 0.1", fmt::format("expect locale {}", expected.code)},
                    .locale = expected.locale},
                   [](const RunPool::Totals&) {});
        EXPECT_EQ(pool.Finish(), expected.passes) << expected.locale << " as " << expected.code;
    }
}

/// The names of a trace's entries, each checked to come in order and no later than `frame`.
std::vector<std::string> NamesInOrder(const Json& trace, std::int64_t frame) {
    std::vector<std::string> names;
    std::int64_t last = 0;
    for (const Json& entry : trace.Items()) {
        // Several entries may share a frame, so equal numbers are allowed. The checks do not stop
        // the loop, and the names are returned even if one fails.
        EXPECT_GE(entry["frame"].AsInt64(), last) << entry.Dump();
        EXPECT_LE(entry["frame"].AsInt64(), frame) << entry.Dump();
        last = entry["frame"].AsInt64();
        names.push_back(entry["name"].AsString());
    }
    return names;
}

class BoardEventsTest : public GameTest {
protected:
    /// Has the greedy bot play a level of five by five gems, and gives the board's events but the stable-board ones.
    std::vector<std::string> EndOf(std::string_view win, std::string_view lose) {
        // The level is a format string, so its own braces are doubled, and the two single pairs
        // take the goals.
        File::Write(folder.Path() / "level.json", fmt::format(R"level({{
            "maxColors": 4, "avatar": "Odrey", "win": "{}", "lose": "{}", "specials": "",
            "layout": ["1,1,1,1,1", "1,1,1,1,1", "1,1,1,1,1", "1,1,1,1,1", "1,1,1,1,1"],
            "spawners": ["#,#,#,#,#", "0,0,0,0,0", "0,0,0,0,0", "0,0,0,0,0", "0,0,0,0,0"],
            "eligibleSpawners": ["0,0,0,0,0", "0,0,0,0,0", "0,0,0,0,0", "0,0,0,0,0", "0,0,0,0,0"]}})level",
                                                              win, lose));
        Do(fmt::format("level {}", (folder.Path() / "level.json").string()));
        // Clears the events of the opening, so that the next reading holds just what the bot's
        // play brings about.
        Do("events");
        Do("bot greedy");
        const Json answer = Do("events");
        std::vector<std::string> names = NamesInOrder(answer["events"], answer["frame"].AsInt64());
        // How often the board settles depends on the moves that the bot finds, so these events are
        // taken out. The second prefix covers "OnPostStableBoardComplete" as well.
        std::erase_if(names, [](const std::string& name) {
            return name.starts_with("OnStableBoard") || name.starts_with("OnPostStableBoard");
        });
        return names;
    }

    const TempFolder folder;
};

TEST_F(BoardEventsTest, EventsTraceTheStableBoardsAndTheEndOfALevel) {
    Start();
    Do("level 1");
    const Json opened = Do("events");
    EXPECT_THAT(NamesInOrder(opened["events"], opened["frame"].AsInt64()),
                ElementsAre("OnStableBoard", "OnPostStableBoard", "OnPostStableBoardComplete"));
    EXPECT_TRUE(Do("player")["starGauge"].IsNull()) << "no meter in a level";
    EXPECT_EQ(Do("events")["events"].Size(), 0u);

    // The free fall is raised only when special tiles are left to fire.
    const auto withoutFreeFall = [](std::vector<std::string> names) {
        std::erase(names, "OnBoardFreeFall");
        return names;
    };
    // Won with moves to spare, whose coins are counted before the win is finished.
    EXPECT_THAT(withoutFreeFall(EndOf("Score(10)", "Moves(5)")),
                ElementsAre("OnBoardWinPending", "OnBoardFreeFallFinished", "OnBoardWinFinished"));
    // Won on the last move, which also reports the loss: nothing is left to count, and the win finishes at once.
    EXPECT_THAT(
        withoutFreeFall(EndOf("Score(10)", "Moves(1)")),
        ElementsAre("OnBoardLosePending", "OnBoardWinPending", "OnBoardFreeFallFinished", "OnBoardWinFinished"));
    // Two moves cannot come near 200 red gems on 25 cells, so this is a plain loss. The names are
    // compared unfiltered, so a free fall here would fail the test.
    EXPECT_THAT(EndOf("Red(200)", "Moves(2)"), ElementsAre("OnBoardLosePending", "OnBoardLoseFinished"));
}

TEST_F(BoardEventsTest, SoundsAndEventsCountTheirFramesOnInOrderAcrossARestart) {
    Start({.clock = quietMorning});
    Do("wait 3");
    Do("tap Play");
    Do("until visible PlayButton");
    Do("wait 2");
    Do("sounds");
    // The frame of this answer separates the two games. Frames go on counting across a restart,
    // while the time of a sound starts again with the new game.
    const std::int64_t beforeRestart = Do("restart")["frame"].AsInt64();
    Do("level 1");
    const Json sounds = Do("sounds");
    const std::vector<std::string> names = NamesInOrder(sounds["posted"], sounds["frame"].AsInt64());
    ASSERT_FALSE(names.empty());
    // Even a sound of the first game's last moments, which it posts as it is taken down, comes before the new game's.
    for (const Json& sound : sounds["posted"].Items()) {
        if (sound["frame"].AsInt64() <= beforeRestart) continue;
        // With a restart at frame 600, a sound in frame 690 belongs to the new game and may have a
        // time of at most 3 s plus the tolerance.
        EXPECT_LE(sound["time"].AsFloat(), (sound["frame"].AsInt64() - beforeRestart) * Playtest::frameSeconds + 0.002f)
            << sound.Dump();
    }
    const Json events = Do("events");
    // The names are not needed here; the call is made for the checks of order inside it.
    NamesInOrder(events["events"], events["frame"].AsInt64());
}

class PlayerSightTest : public RoomTest {
protected:
    /// Of the visible image of that name.
    Json PictureOf(std::string_view name) {
        const Json answer = Do("ui");
        for (const Json& item : answer["items"].Items()) {
            if (item["name"] == Json(name)) return item["picture"];
        }
        // Differs from null, which an image of plain colour would give.
        return "(none)";
    }
};

TEST_F(PlayerSightTest, PlayerTellsTheLivesAndTheStarGaugeAsTheRoomShowsThem) {
    Player().SetLevel(30);
    Player().SetCoins(5000);
    const Json full = Do("player");
    // There is no next life to wait for while the lives are full, so the seconds are null and not
    // 0.
    EXPECT_EQ(full["lives"], Json::Object({{"count", 5}, {"max", 5}, {"unlimited", true}, {"nextSeconds", nullptr}}));
    EXPECT_EQ(full["starGauge"], Json::Object({{"stars", 0}, {"progress", 0}, {"span", 100}}));

    LivesSystem::Instance()->SetLives(3);
    const int next = Do("player")["lives"]["nextSeconds"].AsInt();
    EXPECT_GT(next, 0);
    EXPECT_LE(next, LivesSystem::LifeRefillTime());
    Do("wait 60");
    // The seconds are whole numbers, so after a minute the count may be one off.
    EXPECT_NEAR(Do("player")["lives"]["nextSeconds"].AsInt(), next - 60, 1);

    // 62 and 60 beauty, and the hall's first star takes 100, its second 320.
    Buy("ITEM_GS_CollRoyal_Sofa");
    EXPECT_EQ(Do("player")["starGauge"], Json::Object({{"stars", 0}, {"progress", 60}, {"span", 100}}));
    EXPECT_EQ(PictureOf("Star1"), Json("icon_star_empty"));
    Buy("ITEM_GS_CollScholar_Clock");
    // The purchase that fills the star brings up this popup, which has to be answered before the
    // room is looked at again.
    Tap("StarMilestonePopup(Clone)/Panel/Answers/Ok");
    // Progress starts again at each star: 60 + 62 = 122 beauty is 22 past the first star at 100,
    // and the next span is 320 - 100 = 220.
    EXPECT_EQ(Do("player")["starGauge"], Json::Object({{"stars", 1}, {"progress", 22}, {"span", 220}}));
    EXPECT_EQ(PictureOf("Star1"), Json("icon_star"));
    EXPECT_EQ(PictureOf("Star2"), Json("icon_star_empty"));
}

TEST(IsoTimeTest, ReadsDatesTimesAndZones) {
    using namespace std::chrono;
    const UtcTime midnight = sys_days(2030y / 5 / 17);
    EXPECT_EQ(ParseIsoTime("2030-05-17"), midnight);
    EXPECT_EQ(ParseIsoTime("2030-05-17T09:30"), midnight + 9h + 30min);
    EXPECT_EQ(ParseIsoTime("2030-05-17T09:30:05.25Z"), midnight + 9h + 30min + 5250ms);
    // One o'clock in a zone two hours ahead of UTC is 23:00 UTC on the day before, an hour before
    // midnight.
    EXPECT_EQ(ParseIsoTime("2030-05-17T01:00:00+02:00"), midnight - 1h);
    // Besides plain nonsense, this covers a day that February does not have, an hour past the end
    // of the day, and a valid date with more text behind it.
    for (const char* text : {"", "tomorrow", "2030-02-30", "2030-05-17T25:00", "2030-05-17 and so on"}) {
        EXPECT_FALSE(ParseIsoTime(text)) << text;
    }
}

// What the program printed, one JSON value for each line, and the raw status from `pclose`, which
// is 0 if it ended normally with exit code 0.
struct ProgramRun {
    std::vector<Json> answers;
    int status = 0;
};

/// Runs the program itself with those options, with each command on a line of its input.
ProgramRun RunProgram(std::string_view options, const std::vector<std::string_view>& commands) {
    const TempFolder folder;
    std::string input;
    for (const std::string_view command : commands) input += fmt::format("{}\n", command);
    File::Write(folder.Path() / "input", input);
    // The paths are quoted for the shell, but the options are not, so that they are split into
    // separate words. Error output is thrown away, which leaves just the answers to be parsed.
    const std::string command = fmt::format("'{}' {} < '{}' 2>/dev/null", (BuildFolder() / "playtest").string(),
                                            options, (folder.Path() / "input").string());
    std::FILE* program = popen(command.c_str(), "r");
    if (!program) throw std::runtime_error("the playtest did not start");
    ProgramRun run;
    // Each read is parsed as a complete JSON value, so an answer has to fit into the buffer
    // together with its line break.
    for (std::array<char, 65536> line{}; std::fgets(line.data(), line.size(), program);) {
        run.answers.push_back(Json::Parse(line.data()));
    }
    // Waits for the program to end. The input file has to exist until then, and its folder lives
    // to the end of this function.
    run.status = pclose(program);
    return run;
}

TEST(PlaytestProgramTest, AnswersEachLineAndGoesOnAfterABadOne) {
    const ProgramRun run = RunProgram("--size 800x600 --seed 7", {"dance", "wait 1", "quit", "wait 1"});
    EXPECT_EQ(run.status, 0);
    // Four lines give three answers, because nothing after "quit" is carried out. The refused
    // "dance" is answered too, and does not change the exit status.
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[0]["ok"], Json(false));
    // One second is 30 frames, so the refused command before it took no game time.
    EXPECT_EQ(run.answers[1], Json::Object({{"ok", true}, {"frame", 30}, {"errors", 0}}));
}

TEST(PlaytestProgramTest, PlaysOnADeviceSetToTheGivenLocale) {
    struct Case {
        const char* locale;
        const char* device;
        const char* culture;
    };
    // The game keeps one country for each language it knows, and plays any other language in English.
    for (const Case& expected :
         {Case{"fr-FR", "fr-FR", "fr-FR"}, Case{"es_MX", "es-MX", "es-ES"}, Case{"pt-PT", "pt-PT", "pt-BR"},
          Case{"sv-SE", "sv-SE", "en-GB"}, Case{"es-419", "es-419", "es-ES"}}) {
        const ProgramRun run =
            RunProgram(fmt::format("--locale {}", expected.locale), {"wait 1", "log [Localization]"});
        ASSERT_EQ(run.answers.size(), 2u) << expected.locale;
        std::vector<std::string> lines;
        for (const Json& line : run.answers[1]["lines"].Items()) lines.push_back(line.AsString());
        // The log has to show both steps: the culture reported by the device, and the language
        // that the game chose from it. For es-419 these are es-419 and es-ES.
        EXPECT_THAT(lines,
                    testing::Contains(fmt::format("[Localization] Detected Device Culture: {}", expected.device)))
            << expected.locale;
        EXPECT_THAT(lines, testing::Contains(fmt::format("[Localization] Language: {}", expected.culture)))
            << expected.locale;
    }
    // A tag of the wrong shape ends the program before it answers a single command.
    for (const char* wrong : {"french", "fr-", "f-FR", "fr-FRA", "fr-FR-x"}) {
        const ProgramRun run = RunProgram(fmt::format("--locale {}", wrong), {"wait 1"});
        EXPECT_NE(run.status, 0) << wrong;
        EXPECT_TRUE(run.answers.empty()) << wrong;
    }
}

TEST(PlaytestProgramTest, RefusesAnOptionOfTheInputsGameBeforeACommandThatStartsGamesOfItsOwn) {
    for (const char* line : {"--seed 5 soak --levels 1 --seeds 1", "--size 800x600 soak --levels 1 --seeds 1",
                             "--clock 2030-05-17T09:30:00Z roam --seeds 1 --minutes 1",
                             "--data . roam --seeds 1 --minutes 1", "--locale fr-FR bench --levels 1"}) {
        // No input is needed, since the command to run stands among the options. The refusal has
        // to show in the exit status, with nothing printed as an answer.
        const ProgramRun run = RunProgram(line, {});
        EXPECT_NE(run.status, 0) << line;
        EXPECT_TRUE(run.answers.empty()) << line;
    }
}

}  // namespace

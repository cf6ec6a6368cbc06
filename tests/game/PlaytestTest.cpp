#include <cstdio>

#include "engine/input/Input.h"
#include "engine/input/Recognizers.h"
#include "engine/io/File.h"
#include "engine/platform/Offscreen.h"
#include "engine/widgets/Widgets.h"
#include "game/GameTest.h"
#include "playtest/IsoTime.h"
#include "support/Folders.h"
#include "support/Showcase.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// `share` is measured from the bottom left of that object's widget.
Pixel PixelOf(const Bitmap& picture, std::string_view name, Vec2 share) {
    const Rect rect = SceneObject::Find(name)->GetComponent<Widget>()->ScreenRect();
    const glm::ivec2 point = rect.Min() + rect.Size() * share;
    return picture.Get(point.x, point.y);
}

class ShowcaseTest : public GameTest {
protected:
    void Open(glm::ivec2 size = {1280, 720}) {
        Start({.size = size, .firstScene = ""});
        LoadShowcase();
        Do("until scene Showcase");
    }

    /// Null if it is not listed.
    Json UiItem(std::string_view name) {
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
    EXPECT_THAT(WhyNot("tap Play"), HasSubstr("Dimmer would take the touch"));
    Do("tap Ok/Text");
    Do("tap Play");
    EXPECT_EQ(Do("sounds")["events"].Size(), 3u);
    EXPECT_EQ(Do("sounds")["events"].Size(), 0u);
}

TEST_F(ShowcaseTest, UiListsWhatShowsInPixelsFromTheTopLeft) {
    Open();
    EXPECT_EQ(UiItem("Play")["text"], Json("Play"));
    EXPECT_EQ(UiItem("Play")["rect"], Json::Array({1010, 614, 240, 84}));
    EXPECT_EQ(UiItem("Locked")["enabled"], Json(false));

    Do("tap 1220 54");
    EXPECT_FALSE(UiItem("Cell0").IsNull());
    EXPECT_TRUE(UiItem("Cell17").IsNull());
    Do("drag 480 500 480 100 0.5");
    Do("wait 2");
    EXPECT_TRUE(UiItem("Cell0").IsNull());
    Do("tap Cell17");
}

TEST_F(ShowcaseTest, PinchBackAndSuspendReachTheGame) {
    Open();
    float spread = 0;
    SceneObject::Create("Zoom")->AddComponent<PinchRecognizer>()->OnGesture.Subscribe(
        this, [&](const Gesture& pinch) { spread += pinch.delta; });
    Do("pinch 2");
    EXPECT_NEAR(spread, 256, 0.1f);

    int backs = 0;
    FindComponent<Canvas>()->CallEvery(0, Playtest::frameSeconds, [&] { backs += Input::BackPressed(); });
    Do("back");
    EXPECT_EQ(backs, 1);

    std::vector<bool> pauses;
    World::OnPause.Subscribe(this, [&](bool paused) { pauses.push_back(paused); });
    Do("suspend");
    Do("quit");
    EXPECT_THAT(pauses, ElementsAre(true, false, true));
    EXPECT_THAT(WhyNot("wait 1"), HasSubstr("has quit"));
}

TEST_F(ShowcaseTest, BadCommandsAreRefusedAndAHopelessWaitEnds) {
    Open();
    for (const char* command :
         {"wait", "wait soon", "wait -1", "wait nan", "drag 1 2 3", "pinch 0", "back now", "tap"}) {
        EXPECT_THAT(WhyNot(command), HasSubstr("usage: ")) << command;
    }
    EXPECT_THAT(WhyNot("until doomsday"), HasSubstr("unknown command"));
    WhyNot("shot /no/such/folder/a.png");

    const std::int64_t before = Time::Frame();
    EXPECT_THAT(WhyNot("until visible Unicorn"), HasSubstr("120 s"));
    EXPECT_EQ(Time::Frame() - before, 3600);
}

TEST_F(ShowcaseTest, ThePopupFitsAndIsDrawnOnEveryShapeOfScreen) {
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
        EXPECT_GT(PixelOf(room, "Play", {0.8f, 0.4f}).g, PixelOf(room, "Play", {0.8f, 0.4f}).r + 50) << "green";
        EXPECT_LT(PixelOf(popup, "Play", {0.8f, 0.4f}).g, PixelOf(room, "Play", {0.8f, 0.4f}).g / 2) << "dimmed";
        EXPECT_GT(PixelOf(popup, "Shelf", {0.15f, -0.1f}).b, 170) << "parchment, with no cell hanging out";
    }
}

TEST_F(ShowcaseTest, APopupOnACameraIsDrawnOverTheRoomAndTakesTaps) {
    Open();
    Do("tap Settings");
    SceneObject::Find("Hud")->SetActive(false);
    SceneObject::Find("Popup")->GetComponent<Canvas>()->SetCamera(Camera::Main());
    Do("wait 1");
    EXPECT_GT(PixelOf(Offscreen::Screenshot(), "Shelf", {0.15f, -0.1f}).b, 170);
    Do("tap Close");
    EXPECT_FALSE(SceneObject::Find("Popup"));
}

TEST(IsoTimeTest, ReadsDatesTimesAndZones) {
    using namespace std::chrono;
    const UtcTime midnight = sys_days(2030y / 5 / 17);
    EXPECT_EQ(ParseIsoTime("2030-05-17"), midnight);
    EXPECT_EQ(ParseIsoTime("2030-05-17T09:30"), midnight + 9h + 30min);
    EXPECT_EQ(ParseIsoTime("2030-05-17T09:30:05.25Z"), midnight + 9h + 30min + 5250ms);
    EXPECT_EQ(ParseIsoTime("2030-05-17T01:00:00+02:00"), midnight - 1h);
    for (const char* text : {"", "tomorrow", "2030-02-30", "2030-05-17T25:00", "2030-05-17 and so on"}) {
        EXPECT_FALSE(ParseIsoTime(text)) << text;
    }
}

TEST(PlaytestProgramTest, AnswersEachLineAndGoesOnAfterABadOne) {
    const std::string command = fmt::format("printf 'dance\\nwait 1\\nquit\\nwait 1\\n' | '{}' --size 800x600 --seed 7",
                                            (BuildFolder() / "playtest").string());
    std::FILE* program = popen(command.c_str(), "r");
    ASSERT_NE(program, nullptr);
    std::vector<std::string> lines;
    for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), program);) lines.emplace_back(line.data());
    EXPECT_EQ(pclose(program), 0);

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Json::Parse(lines[0])["ok"], Json(false));
    EXPECT_EQ(Json::Parse(lines[1]), Json::Object({{"ok", true}, {"frame", 30}, {"errors", 0}}));
}

}  // namespace

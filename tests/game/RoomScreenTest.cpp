/*
 * Plays through the room screen: its buttons, the coins and crystals that fall into a room as
 * pickups, the frost over a new room, and the overview that lays several rooms out in a grid. The
 * player's account and what still lies on the ground are counted apart, and the pickup tests check
 * that an award passes from one to the other once, whether by tap, by itself, after a restart or
 * on return from a level. The overview is tested in small scenes written as JSON within the test.
 */
#include "data/ConfigManager.h"
#include "economy/challenge/GrowlenModePopup.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/RoomTest.h"
#include "playtest/IsoTime.h"
#include "rooms/RoomManager.h"
#include "rooms/items/SurfaceMarkers.h"
#include "rooms/pickups/CoinSpawner.h"
#include "rooms/pickups/RoomRewardController.h"
#include "rooms/reveal/Scrubber.h"
#include "rooms/stars/StarMenuPopup.h"
#include "scenes/GameContext.h"
#include "support/WorldTest.h"
#include "ui/components/MenuSoftCurrencyIcon.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class RoomScreenTest : public RoomTest {};

TEST_F(RoomScreenTest, PlayLeadsIntoThePlayersLevel) {
    Player().SetLevel(2);
    EXPECT_EQ(TextOf("PlayButtonText"), "2");
    EXPECT_EQ(TextOf("SoftCurrencyText"), std::to_string(Player().Coins()));
    Tap("PlayButton");
    Do("until scene Game");
}

TEST_F(RoomScreenTest, PlayAfterTheLastLevelLoadsNone) {
    Player().SetLevel(100'000);
    Tap("PlayButton");
    Tap("EndOfContentRedirectPopup(Clone)/Panel/Answers/Ok");
    Do("wait 2");
    EXPECT_TRUE(GameManager::IsInCastle());
    EXPECT_TRUE(FindComponent<GrowlenModePopup>()) << "the redirect's answer opens the challenge";
}

TEST_F(RoomScreenTest, ATapOnTheBeautyBarOpensTheRoomsStars) {
    game->Tap(SceneObject::Find("BeautyMeter/Gauge")->GetComponent<Widget>()->ScreenRect().Center());
    Do("wait 1");
    EXPECT_TRUE(FindComponent<StarMenuPopup>());
}

TEST_F(RoomScreenTest, AButtonThatWasOffStaysOffWhenTheOthersComeBack) {
    const Ref<RoomManager> room = RoomManager::Instance();
    const auto isOn = [](std::string_view name) {
        return SceneObject::Find(name)->GetComponent<Button>()->interactable;
    };
    room->DisableShopButton();
    room->DisableAllUIButtons();
    // Turning all off a second time must not take PlayButton for one that was off before, or it
    // would stay off for good. ShopButton was off before the first call and has to stay so.
    room->DisableAllUIButtons();
    EXPECT_FALSE(isOn("PlayButton"));
    room->ReEnableUIButtons();
    EXPECT_TRUE(isOn("PlayButton"));
    EXPECT_FALSE(isOn("ShopButton"));
}

class PickupTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        coinsBefore = Player().Coins();
        crystalsBefore = Player().HardCurrency();
    }

    static void Award() {
        // Split as evenly as whole numbers allow, the larger parts first: 10 coins over 4 pickups
        // give 3, 3, 2, 2 and 2 crystals over 3 give 1, 1, 0. That makes 7 pickups, one of them
        // worth nothing.
        CoinSpawner::Instance()->AwardCoins(4, 10);
        CoinSpawner::Instance()->AwardCrystals(3, 2);
    }

    static std::vector<Ref<RoomRewardController>> Pickups() { return FindComponents<RoomRewardController>(); }

    void TapPickup(const RoomRewardController& pickup) {
        // Taps where the pickup is at this moment; another one lying in front takes the tap.
        game->Tap(Camera::Main()->WorldToScreen(pickup.Object().Position()));
    }

    void ExpectAwardCreditedOnce() const {
        EXPECT_THAT(Pickups(), IsEmpty());
        EXPECT_EQ(Player().Coins(), coinsBefore + 10);
        EXPECT_EQ(Player().HardCurrency(), crystalsBefore + 2);
        EXPECT_EQ(Player().GroundCoins(), 0);
        EXPECT_EQ(Player().GroundCrystals(), 0);
    }

    int coinsBefore = 0;
    int crystalsBefore = 0;
};

TEST_F(PickupTest, WhatWasWonElsewhereFallsIntoTheRoomAndIsCreditedWhenTapped) {
    EnterCastle(Award);
    Do("wait 1");
    std::vector<int> values;
    for (const auto& pickup : Pickups()) values.push_back(pickup->rewardValue);
    EXPECT_THAT(values, ElementsAre(3, 3, 2, 2, 1, 1, 0));
    EXPECT_EQ(Player().Coins(), coinsBefore);

    // One may lie behind another, and then takes a second round.
    for (int round = 0; round < 2; ++round) {
        for (const auto& pickup : Pickups()) {
            // The list was taken before the taps, so a pickup in it may have gone by now.
            if (pickup) TapPickup(*pickup);
        }
    }
    Do("wait 2");
    ExpectAwardCreditedOnce();
    EXPECT_EQ(TextOf("SoftCurrencyText"), std::to_string(coinsBefore + 10));
}

TEST_F(PickupTest, AWonLevelPaysInPickups) {
    Do("level 1");
    ASSERT_TRUE(Do("bot greedy")["won"].AsBool());
    Do("wait 6");
    Tap("WinPanel/Panel/Ok");
    WaitForRoom();
    EXPECT_THAT(Pickups(), SizeIs(8));
    EXPECT_EQ(Player().Coins(), coinsBefore);
    // Read before the wait, because the amount on the ground falls to 0 as it is credited.
    const int won = Player().GroundCoins();
    Do("wait 12");
    EXPECT_EQ(Player().Coins(), coinsBefore + won);
}

TEST_F(PickupTest, ThoseLeftLyingFlyToTheCounterByThemselves) {
    Award();
    // All 7 are still there after 9.5 and gone after 12.5. Other tests here build on that time, so
    // a longer stay on the floor needs their waits raised too.
    Do("wait 9.5");
    EXPECT_THAT(Pickups(), SizeIs(7));
    Do("wait 3");
    ExpectAwardCreditedOnce();
}

TEST_F(PickupTest, NoneIsLostOrDoubledByQuitting) {
    Award();
    Do("wait 3");
    TapPickup(*Pickups().front());
    Do("wait 2");
    TapPickup(*Pickups().front());
    // 7 less the first, which has been credited. The second is tapped but still counts, so the
    // restart catches it on its way.
    ASSERT_THAT(Pickups(), SizeIs(6));
    // The first start credits what was left; the second shows that it was not kept to be credited
    // again.
    for (int restart = 0; restart < 2; ++restart) {
        EnterCastle();
        ExpectAwardCreditedOnce();
    }
}

TEST_F(PickupTest, ThoseLeftForALevelAreCreditedOnTheWayBack) {
    Award();
    Tap("PlayButton");
    Do("until scene Game");
    Do("wait 2");
    Player().ReLoadCastleScene();
    WaitForRoom();
    ExpectAwardCreditedOnce();
}

TEST_F(PickupTest, TheyAreCreditedEvenWithNoFloorAndNoCounter) {
    // The pickups now have no floor to land on and no counter to fly to, and the credit must
    // depend on neither.
    FindComponent<FloorSurface>()->Object().DestroyNow();
    FindComponent<MenuSoftCurrencyIcon>()->Object().DestroyNow();
    Player().OnLoaded.Raise();
    Award();
    Do("wait 11");
    ExpectAwardCreditedOnce();
}

/// A player past the last level, while an event runs, so that the Trials and Event buttons stand beside Play.
class PickupPlacesTest : public GameTest {
protected:
    void EnterCastle(glm::ivec2 size) {
        // The clock is fixed to a day on which an event runs. The save folder outlives each start,
        // so the next screen size goes on with the same player.
        Start({.data = saveFolder.Path(), .size = size, .clock = ParseIsoTime("2026-12-12T12:00:00Z")});
        Do("until visible Play");
        GameManager& player = *GameManager::Instance();
        player.SetLevel(ConfigManager::General().GetInt("MAX_NUMBER_OF_LEVELS") + 1);
        player.DustRoom();
        SkipTutorials();
        Do("tap Play");
        game->WaitUntil([] { return GameManager::IsInCastle() && !GameContext::Instance()->IsLoadingScene(); }, "room");
        Do("wait 3");
    }

    /// The room screen's buttons, those beside Play one by one.
    static std::vector<Ref<Widget>> Buttons() {
        std::vector<Ref<Widget>> buttons;
        // A part without a width takes up no room on the screen and is left out. PlayFlow holds
        // several buttons, so its children are added besides; deeper levels are not looked at.
        const auto add = [&](const Ref<SceneObject>& part) {
            const Ref<Widget> widget = part->GetComponent<Widget>();
            if (part->IsActive() && widget && widget->ScreenRect().width > 0) buttons.push_back(widget);
        };
        for (const Ref<SceneObject>& part : SceneObject::Find("RoomScreen/Hud")->Children()) {
            add(part);
            if (part->Name() == "PlayFlow") std::ranges::for_each(part->Children(), add);
        }
        return buttons;
    }

    /// The round picture of a pickup, however it is turned.
    static Rect OnScreen(const SpriteRenderer& picture) {
        const Vec3 centre = picture.Object().Position();
        const Vec2 onScreen = Camera::Main()->WorldToScreen(centre);
        // Measured along the world's axis and not the picture's own, so a turned pickup keeps its
        // full radius. A centre at (400, 300) and an edge at (420, 300) give the square from (380,
        // 280) with a side of 40.
        const float radius =
            glm::distance(onScreen, Vec2(Camera::Main()->WorldToScreen(centre + Axis::right * picture.size.x / 2.0f)));
        return {onScreen.x - radius, onScreen.y - radius, 2 * radius, 2 * radius};
    }

    TempFolder saveFolder;
};

TEST_F(PickupPlacesTest, TheyComeToRestClearOfTheRoomScreensButtonsOnEveryShapeOfScreen) {
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(960, 720), glm::ivec2(2560, 1080)}) {
        EnterCastle(size);
        const std::vector<Ref<Widget>> buttons = Buttons();
        const auto named = [&](const std::string& name) {
            return std::ranges::any_of(buttons,
                                       [&](const Ref<Widget>& button) { return button->Object().Name() == name; });
        };
        // Without this, a missing button would let the check below pass with nothing to compare.
        ASSERT_TRUE(named("PlayButton") && named("EndOfContent") && named("EventButton(Clone)")) << size.x;
        for (int drop = 0; drop < 3; ++drop) {
            CoinSpawner::Instance()->AwardCoins(5, 100);
            CoinSpawner::Instance()->AwardCrystals(3, 10);
            Do("wait 3");
            for (const Ref<RoomRewardController>& pickup : FindComponents<RoomRewardController>()) {
                const Rect area = OnScreen(*pickup->GetComponentInChildren<SpriteRenderer>());
                for (const Ref<Widget>& button : buttons) {
                    const Rect widget = button->ScreenRect();
                    // Sharing an edge is no overlap. The square around a round picture has corners
                    // outside it, so the check is a little stricter than the eye.
                    const bool overlaps = area.x < widget.Max().x && widget.x < area.Max().x &&
                                          area.y < widget.Max().y && widget.y < area.Max().y;
                    EXPECT_FALSE(overlaps)
                        << "a pickup lies under " << button->Object().Name() << " at " << size.x << "x" << size.y;
                }
            }
            Do("wait 10");  // they fly to the counter by themselves
        }
    }
}

/// A player who comes into the second room for the first time, with its frost over it and a popup over that.
class FrostTest : public RoomTest {
protected:
    void SetUp() override {
        EnterCastle([] {
            Player().SetLevel(10);
            Player().SetNumUnlockedRooms(2);
            Player().SetLastCastleScene(Player().RoomScenes().at(1));
        });
    }

    static Image& Frost() { return *FindComponent<Scrubber::Scrubber>()->GetComponent<Image>(); }

    /// How much frost is left on the picture at that point of the screen.
    static int FrostAt(Vec2 screenPoint) {
        // Scales the screen point to the texture, taking the picture to fill the screen: (640,
        // 360) of 1280 by 720 is (160, 90) in a texture of 320 by 180. A point on the upper or
        // right edge would fall outside the pixels.
        const Bitmap pixels = Frost().GetSprite()->GetTexture()->Pixels();
        const Vec2 at = screenPoint / Screen::Size() * Vec2(pixels.Width(), pixels.Height());
        return pixels.Get(static_cast<int>(at.x), static_cast<int>(at.y)).a;
    }
};

TEST_F(FrostTest, ATapThatClosesAPopupLeavesTheFrostBeneathItAndTheFingerStillRubsIt) {
    const std::string ok = "ChangelogPopup(Clone)/Panel/Answers/Ok";
    Do("until visible " + ok);
    Do("wait 1");
    const Vec2 onOk = SceneObject::Find(ok)->GetComponent<Widget>()->ScreenRect().Center();
    ASSERT_GT(FrostAt(onOk), 0);
    Do("tap " + ok);
    Do("wait 1");
    EXPECT_FALSE(Shows("ChangelogPopup")) << "the tap went to the popup";
    EXPECT_GT(FrostAt(onOk), 0) << "the frost under the button is rubbed";
    // This is the alpha of the whole image, apart from that of its pixels: rubbing clears pixels,
    // thawing fades the image.
    EXPECT_EQ(Frost().color.a, 1) << "the frost has thawed";

    Do(fmt::format("hold 1 {} {}", onOk.x, Screen::Size().y - onOk.y));
    EXPECT_EQ(FrostAt(onOk), 0);
    EXPECT_LT(Frost().color.a, 1);
}

class RoomOverviewTest : public WorldTest {};

TEST_F(RoomOverviewTest, RoomsAreLaidOutThreeToARowWithoutTheirLights) {
    const std::string room =
        R"("Room": {"children": {"Lamp": {"Light": {}}, "Walls": {"MeshRenderer": {"mesh": "Quad"}}}})";
    for (const char* name : {"A", "B", "C"}) {
        // The four braces at the end close Root's children, Root, the outer children and the
        // scene.
        AddScene(name, R"({"children": {"Root": {"RoomContainer": {}, "children": {)" + room + "}}}}");
    }
    AddScene("D", R"({"children": {"Room": {"RoomContainer": {}}}})");
    AddScene("Overview", R"({"children": {
        "Eye": {"tag": "MainCamera", "Camera": {}},
        "Rooms": {"AdditiveRoomLoader": {
            "roomParent": ".", "roomPositionningOffset": [12, -6], "roomScenesNames": ["A", "B", "C", "D"]}}}})");
    Scenes::Load("Overview");
    Step(20);

    std::vector<Vec3> places;
    for (const auto& placed : SceneObject::Find("Rooms")->Children()) places.push_back(placed->Position());
    // The offset is 12 across and -6 down, and after three rooms a new row begins: the fourth, D,
    // has column 0 and row 1, hence (0, -6, 0).
    EXPECT_THAT(places, ElementsAre(Vec3(0), Vec3(12, 0, 0), Vec3(24, 0, 0), Vec3(0, -6, 0)));
    EXPECT_FALSE(FindComponent<Light>());
    EXPECT_LT(Camera::Main()->Object().Position().z, -10);
}

}  // namespace

/*
 * Checks how loading a background moves a shared index on, and how a balloon comes and goes once
 * the game has started.
 */
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/render/SpriteRenderer.h"
#include "level/background/BackgroundLoader.h"
#include "support/board/BoardTest.h"

namespace {

class BackgroundTest : public BoardTest {
protected:
    Ref<SpriteRenderer> ShowBackground() {
        const Ref<SpriteRenderer> surface = Spawn<SpriteRenderer>();
        surface->Object().AddComponent<BackgroundLoader>();
        Step();
        return surface;
    }
};

TEST_F(BackgroundTest, OnlyDefaultLayoutsCountThroughTheBackgrounds) {
    // Each load without a started board moves the index on by one, and it wraps after eight, so
    // the ninth load gives 1 again.
    for (const int expected : {1, 2, 3, 4, 5, 6, 7, 8, 1}) {
        ShowBackground();
        EXPECT_EQ(BackgroundLoader::LevelBgIdx(), expected);
    }
    Start({"R G B"});
    BackgroundLoader::SetLevelBgIdx(3);
    EXPECT_TRUE(ShowBackground()->Picture());
    EXPECT_EQ(BackgroundLoader::LevelBgIdx(), 3);
}

TEST_F(BackgroundTest, TheBalloonWaitsForTheGameAndThenGoesUpAgainAndAgain) {
    AddTemplate("Sky", R"({"BgBalloonMovement": {"minSpawnDelayTime": 1, "maxSpawnDelayTime": 1, "floatDuration": 2},
                           "children": {"Balloon": {}}})");
    BackgroundLoader::SetLevelBgIdx(45);
    const Ref<SceneObject> balloon = Instantiate("Sky")->FindChild("Balloon");
    Wait(5);
    EXPECT_FALSE(balloon->IsActive());

    Match3BoardGameLogic::OnStartGame.Raise();
    Wait(0.7f);
    // The samples fall at 0.7, 1.7, 2.7, 3.7 and 4.7 seconds. With a delay of 1 and a flight of 2
    // the balloon is up from 1 to 3 and again from 4.
    for (const bool isUp : {false, true, true, false, true}) {
        EXPECT_EQ(balloon->IsActive(), isUp);
        Wait(1);
    }
}

}  // namespace

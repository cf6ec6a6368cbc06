/*
 * Checks lights that have to be switched on in a set order. One light flashes at a time; a hit on
 * it or a match beside it switches it on and passes the flash to the next, while lights that are
 * off ignore both. Lights stay on the board when lit, so the tests follow their state, the
 * switch-on event and the Candles goal.
 */
#include "board/goals/WinConditionList.h"
#include "engine/render/Sprite.h"
#include "engine/world/Scenes.h"
#include "features/objects/christmas/ChristmasLightTile.h"
#include "features/objects/christmas/ChristmasLightsController.h"
#include "support/board/BoardTest.h"

namespace {

using ChristmasLights = BoardTest;
using State = ChristmasLightTile::LightState;

// Call it only for a cell that holds a light, since the result of the cast is used directly.
State StateAt(BoardCoord position) { return BoardRig::TileAt(position).As<ChristmasLightTile>()->State(); }

const BoardSetup lightsLevel{.win = "Candles(3)", .lose = "Moves(9)", .specials = "ChristmasLightsController"};

TEST_F(ChristmasLights, LightsFlashInTheOrderOfTheirNumbersAndEachHitSwitchesTheFlashingOneOn) {
    Start({"12CL+2600 R 7CL+2600 5CL+2600", "G B Y 3CL+2600", "B Y G 5CL+2600"}, lightsLevel);
    const int& switchedOn = CountOf(ChristmasLightTile::OnChristmasLightSwitchOn);
    EXPECT_EQ(StateAt({1, 3}), State::Flashing);
    EXPECT_EQ(StateAt({0, 0}), State::LightOff);

    // The numbers before CL give the order: 3, 5, 7, 12. They compare as numbers, so 12 comes
    // last, and gaps between them do not matter.
    const std::vector<BoardCoord> order{{1, 3}, {0, 3}, {0, 2}, {0, 0}};
    for (const BoardCoord light : order) {
        SCOPED_TRACE(light.Label());
        EXPECT_EQ(StateAt(light), State::Flashing);
        Hit(light);
        EXPECT_EQ(StateAt(light), State::LightOn);
        EXPECT_TRUE(TileAt(light)) << "a light is never destroyed";
    }
    // Four lights went on, one more than the goal asks for, and its text stays at 3 / 3.
    EXPECT_EQ(switchedOn, 4);
    EXPECT_EQ(StateAt({2, 3}), State::LightOff) << "a second 5 is not in the order";
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "3 / 3");
    EXPECT_EQ(Logic().winConditions->GetThumbnail(0)->Name(), "tile_playingCards_icon");
}

TEST_F(ChristmasLights, OnlyTheFlashingLightHearsMatchesAndOneCascadeSwitchesItOnOnce) {
    Start({"G 1CL+2600 B 2CL+2600", "Y R G G", "B G B R"}, lightsLevel);
    const int& switchedOn = CountOf(ChristmasLightTile::OnChristmasLightSwitchOn);
    const int scoreBefore = Score();
    // The run lies under the first light and under the second, which is still off.
    Swap({1, 1}, {2, 1});
    EXPECT_EQ(switchedOn, 1);
    EXPECT_EQ(StateAt({0, 1}), State::LightOn);
    EXPECT_EQ(StateAt({0, 3}), State::Flashing);
    EXPECT_GE(Score() - scoreBefore, 500);
}

TEST_F(ChristmasLights, ABlastLeavesALightThatIsOffAlone) {
    Start({"1CL+2600 B Y", "G 2CL+2600 R", "B Y G"}, lightsLevel);
    Factory().SpawnSpecificTileAt({1, 0}, TileSpawnType::BombTile, TileColorType::Yellow)->Destroy();
    Wait(2);
    EXPECT_EQ(StateAt({0, 0}), State::LightOn) << "the blast reached the flashing one";
    EXPECT_EQ(StateAt({1, 1}), State::Flashing) << "it was off as the blast went over it, and flashes only now";
}

TEST_F(ChristmasLights, ACellOfTheOrderThatLostItsLightIsPassedOver) {
    Start({"1CL+2600 2CL+2600 3CL+2600", "G B Y"}, lightsLevel);
    // This takes the second light away without switching it on, so the flash has to go from 1
    // straight to 3.
    TileAt({0, 1})->TileDestroy(false);
    Hit({0, 0});
    EXPECT_EQ(StateAt({0, 2}), State::Flashing);
    Hit({0, 2});
    EXPECT_FALSE(FindComponent<ChristmasLightsController>()->lightsToSwitchOn.size());
    // Hitting a light that is already on must not count again, so the goal stays at 2 of 3.
    Hit({0, 2});
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "2 / 3");
}

}  // namespace

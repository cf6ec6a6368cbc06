/*
 * Checks Christmas balls, which match like gems of their colour and count toward the Ornaments
 * goal, and the controller that queues more of them on moves. The shatter event and the goal's
 * count are read separately, because a ball can count without raising the event. The controller
 * tests look at the immediate spawn list, where a queued ball waits before it is on the board.
 */
#include "board/goals/WinConditionList.h"
#include "engine/render/Sprite.h"
#include "engine/world/Scenes.h"
#include "features/objects/christmas/ChristmasBallTile.h"
#include "features/objects/christmas/ChristmasBallsController.h"
#include "features/objects/christmas/WinDestroyChristmasBalls.h"
#include "support/board/BoardTest.h"

namespace {

using ChristmasBalls = BoardTest;

int NumQueuedBalls() { return BoardRig::Logic().NumInImmediateSpawnList(TileSpawnType::ChristmasBallTile); }

TEST_F(ChristmasBalls, ABallMatchesAsAGemOfItsColourAndShattersForTheGoal) {
    Start({"R 2702 G", "B Y R"}, {.win = "Ornaments(2)"});
    const int& shatters = CountOf(ChristmasBallTile::OnGlobalChristmasBallTileDestroyed);
    EXPECT_EQ(TileAt({0, 1})->TileColor(), TileColorType::Red);
    EXPECT_EQ(Logic().winConditions->GetThumbnail(0)->Name(), "tile_ornament_blue");

    // The goal holds a single glass effect that exists, inactive, from the start of the level; a
    // burst switches it on.
    const Ref<SceneObject> glass = Logic().winConditions->Get<WinDestroyChristmasBalls>()->effectBreakInstance;
    ASSERT_TRUE(glass);
    EXPECT_FALSE(glass->IsActive());

    // The red from (1,2) moves up to (0,2), so the top row reads red, red ball, red and clears.
    // The green goes down to (1,2), as the picture shows.
    Swap({0, 2}, {1, 2});
    EXPECT_EQ(shatters, 1);
    EXPECT_TRUE(glass->IsActive()) << "the shared glass bursts where the ball was";
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");
    EXPECT_EQ(Picture(), (BoardRows{". . .", "B Y G"}));
}

TEST_F(ChristmasBalls, OneBlastCountsEveryBallOfAnyColourUpToTheGoal) {
    Start({"2702 2706 2703", "Y G 2704"}, {.win = "Ornaments(3)"});
    const int& shatters = CountOf(ChristmasBallTile::OnGlobalChristmasBallTileDestroyed);
    // The bomb replaces the G at (1,1), and all four balls lie next to it. Four shatters are
    // raised, while the goal's text stops at 3 / 3.
    Factory().SpawnSpecificTileAt({1, 1}, TileSpawnType::BombTile, TileColorType::Green)->Destroy();
    Wait(2);
    EXPECT_EQ(shatters, 4);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "3 / 3");
    EXPECT_TRUE(Logic().IsWinReported());
}

TEST_F(ChristmasBalls, ABallThatLeavesWithoutItsBurstStillCountsButRaisesNoShatter) {
    Start({"2702 B", "G Y"}, {.win = "Ornaments(1)"});
    const int& shatters = CountOf(ChristmasBallTile::OnGlobalChristmasBallTileDestroyed);
    // Without its effect the ball skips the shatter event, yet the goal still counts it, so the
    // goal cannot hang on that event.
    TileAt({0, 0})->useDestroyEffect = false;
    Hit({0, 0});
    EXPECT_EQ(shatters, 0);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 1");
}

TEST_F(ChristmasBalls, ABallInALevelWithoutTheirGoalShattersWithoutGlass) {
    // The glass comes with the goal, so here a ball has none to switch on and must still raise its
    // event.
    Start({"2702 B", "G Y"});
    const int& shatters = CountOf(ChristmasBallTile::OnGlobalChristmasBallTileDestroyed);
    Hit({0, 0});
    EXPECT_EQ(shatters, 1);
    EXPECT_FALSE(TileAt({0, 0}).Is<ChristmasBallTile>());
}

TEST_F(ChristmasBalls, TheControllerQueuesBallsByChanceBelowItsCap) {
    // The arguments give a cap of 1 ball, a chance of 99 and two kinds of ball, which become the
    // two entries of the queued rule.
    Start({"R G R B", "B R B Y", "Y G Y G"},
          {.lose = "Moves(9)", .specials = "ChristmasBallsController(1,99,2702|2703)"});
    const Ref<ChristmasBallsController> controller = FindComponent<ChristmasBallsController>();
    ASSERT_TRUE(controller && controller->IsEnabled());
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(NumQueuedBalls(), 1);
    const std::shared_ptr<TileSpawnRule> rule = Logic().immediateSpawnList.back();
    EXPECT_EQ(rule->ruleEntries.size(), 2U);
    EXPECT_EQ(rule->ownerList, nullptr);

    // At the cap, with one waiting, no roll succeeds.
    Logic().loseConditions->RaiseOnNewMove();
    EXPECT_EQ(NumQueuedBalls(), 1);
}

TEST_F(ChristmasBalls, ALevelThatLaysOutBallsGetsNoMore) {
    Start({"R G R 2704", "B R B Y", "Y G Y G"}, {.specials = "ChristmasBallsController(5,99,2702)"});
    // A disabled controller is what this test expects, so the search has to include inactive ones.
    const Ref<ChristmasBallsController> controller = FindComponent<ChristmasBallsController>(Search::IncludeInactive);
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->IsEnabled());
    EXPECT_EQ(controller->CurrentNumChristmasBalls(), 1);
    // The cap of 5 would leave room for four more, but the one ball laid out at (0,3) has switched
    // the controller off, so the move queues none.
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(NumQueuedBalls(), 0);
}

}  // namespace

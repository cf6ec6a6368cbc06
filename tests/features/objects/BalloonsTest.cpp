/*
 * Describes what costs a balloon hit points, what a pop does to its surroundings and to the goal,
 * and how the popped balloon floats away. The tests tell three causes apart: matches beside it,
 * direct hits, and blasts. Boards are small and start without refills, so a popped balloon's cell
 * can be checked for being empty.
 */
#include "board/goals/WinConditionList.h"
#include "board/grid/LayeredBoardPiece.h"
#include "engine/world/Scenes.h"
#include "features/objects/balloon/BalloonDeflateEffect.h"
#include "features/objects/balloon/BalloonTile.h"
#include "features/objects/balloon/WinDestroyTilesBalloon.h"
#include "support/board/BoardTest.h"

namespace {

using Balloons = BoardTest;

TEST_F(Balloons, AMatchBesideABalloonPopsItOffItsFrostAndCountsItWithoutPoints) {
    Start({"112800 G R B", "R R G Y", "B Y B 2800"}, {.win = "Balloons(2)"});
    const int& pops = CountOf(BalloonTile::OnBalloonTilePop);
    // This lines up three reds in row 1, the first of them right under the balloon at the top
    // left.
    Swap({0, 2}, {1, 2});
    EXPECT_EQ(pops, 1);
    EXPECT_FALSE(TileAt({0, 0}));
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({0, 0})).NumLayers(), 0);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");

    // Read after the match, which scores by itself, so that only the second pop is measured.
    const int scoreBefore = Score();
    Hit({2, 3});
    EXPECT_EQ(pops, 2);
    EXPECT_EQ(Score(), scoreBefore) << "a pop scores nothing";
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "2 / 2");
}

TEST_F(Balloons, EveryMatchedNeighbourOfOneBatchCostsAHitPoint) {
    Start({"R G B", "R 2800 Y", "G R R", "R B Y"});
    TileAt({1, 1}).As<BalloonTile>()->SetHP(2);
    const int& pops = CountOf(BalloonTile::OnBalloonTilePop);
    // The red moved up completes both row 2 and the top of column 0. Two of those reds touch the
    // balloon, at (1,0) and (2,1), so its two hit points go together in one pop.
    Swap({2, 0}, {3, 0});
    EXPECT_EQ(pops, 1);

    Start({"R G B", "Y 2800 Y", "G R B"});
    const Ref<BalloonTile> balloon = TileAt({1, 1}).As<BalloonTile>();
    Hit({1, 0});
    EXPECT_EQ(balloon->HP(), 1) << "a hit beside it is no match";
}

TEST_F(Balloons, ABlastCostsOneHitPointAndLeavesTheBalloon) {
    Start({"R 2800 B", "G Y O"});
    const Ref<BalloonTile> balloon = TileAt({0, 1}).As<BalloonTile>();
    balloon->SetHP(3);
    // The bomb goes off right under the balloon: three hit points become two, and the empty cell
    // below does not make it fall.
    Factory().SpawnSpecificTileAt({1, 1}, TileSpawnType::BombTile, TileColorType::Yellow)->Destroy();
    Wait(2);
    ASSERT_TRUE(balloon);
    EXPECT_EQ(balloon->HP(), 2);
    EXPECT_TRUE(balloon->IsInPlace()) << "it fell into the blast's hole";
}

TEST_F(Balloons, APopDoesNotHitTheBalloonBesideIt) {
    Start({"2800 2800 R", "G B Y"});
    const Ref<BalloonTile> other = TileAt({0, 1}).As<BalloonTile>();
    Hit({0, 0});
    EXPECT_FALSE(TileAt({0, 0}));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->HP(), 1);
}

TEST_F(Balloons, TheGoalStopsAtItsNumberButChecksForTheWinAtEveryPop) {
    Start({"2800 2800 2800 2800 2800 2800", "R G B Y O P"}, {.win = "Balloons(4)"});
    // Six balloons pop against a goal of four, so the count has to stop at 4 while the goal stays
    // in place.
    for (int col = 0; col < 6; ++col) TileAt({0, col})->Destroy();
    Wait(1);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "4 / 4");
    EXPECT_TRUE(Logic().winConditions->Get<WinDestroyTilesBalloon>());
    EXPECT_TRUE(Logic().IsWinReported());
}

TEST_F(Balloons, APoppedBalloonFloatsOffAndHissesOnce) {
    Start({"2800 R", "G B"});
    const int& hisses = CountOf(BalloonDeflateEffect::OnBalloonDeflate);
    TileAt({0, 0})->Destroy();
    Step();
    Step();
    const Ref<BalloonDeflateEffect> flying = FindComponent<BalloonDeflateEffect>();
    ASSERT_TRUE(flying);
    // Counted from here, there is no hiss at 0.25 s and one by 0.45 s. At 1.45 s the balloon is
    // leaving the board, still with a single hiss, and by 2.65 s it is gone.
    Wait(0.25f);
    EXPECT_EQ(hisses, 0);
    Wait(0.2f);
    EXPECT_EQ(hisses, 1);
    Wait(1);
    EXPECT_TRUE(flying->IsExitingBoard());
    EXPECT_EQ(hisses, 1);
    Wait(1.2f);
    EXPECT_FALSE(flying);
}

}  // namespace

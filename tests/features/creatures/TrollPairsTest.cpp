/*
 * Checks how trolls of two genders pair up when swapped, what that costs in moves and adds to the
 * goal, and how the couple then rolls to the board's edge. Tests begin with StartWithTrolls, which
 * places the given trolls beside a controller and keeps hold of that controller for its heart
 * counts. Where the couple itself is needed, BeginSwap is used and the board is stepped until two
 * trolls have gone, because the effect has to be caught while it still exists.
 */
#include "board/goals/LoseMoves.h"
#include "board/goals/WinConditionList.h"
#include "features/creatures/trollpairs/TrollPairsController.h"
#include "features/creatures/trollpairs/TrollPairsTile.h"
#include "features/creatures/trollpairs/TrollsDestroyEffect.h"
#include "features/creatures/trollpairs/WinDestroyTrollPairs.h"
#include "support/board/BoardTest.h"

namespace {

// Spawns nothing on its own: the tests place their trolls.
constexpr std::string_view trollPairsQuietController = "TrollPairsController(0,0,1,0,0,0,-1,-1)";

class TrollPairsTest : public BoardTest {
protected:
    void StartWithTrolls(const BoardRows& rows, const std::string& trolls) {
        // The win goal counts single trolls, not couples, so one union takes it from 0 to 2 of 4.
        // Nine moves leave 8 after a swap that counts.
        Start(rows, {.win = "TrollPairs(4)",
                     .lose = "Moves(9)",
                     .specials = trolls + ";" + std::string(trollPairsQuietController)});
        // The lookup has to follow Start, since the controller is one of the level's specials.
        controller = FindComponent<TrollPairsController>();
    }
    // The cast relies on StartWithTrolls having set "Moves(9)" as the lose condition.
    static int MovesLeft() { return Logic().loseConditions.As<LoseMoves>()->RemainingMoves(); }

    Ref<TrollPairsController> controller;
};

TEST_F(TrollPairsTest, SwappingABoyWithAGirlUnitesThemAndSpendsAMove) {
    StartWithTrolls({"G Y G P Y", "P G P Y G", "Y P Y G P"},
                    "Tile(1,1,TrollPairsTile,Red);Tile(1,2,TrollPairsTile,Blue)");
    // A red troll is counted as a female heart and a blue one as a male heart.
    ASSERT_EQ(controller->femaleHearts, 1);
    ASSERT_EQ(controller->maleHearts, 1);
    // CountOf gives a reference that goes on counting, so it is taken before the swap. The event
    // comes once for each troll, which makes 2 for one couple.
    const int& united = CountOf(TrollPairsTile::OnDestroyHeartTile);
    ASSERT_TRUE(BeginSwap({1, 1}, {1, 2}));
    ASSERT_TRUE(StepUntil([&] { return united == 2; }, 3));
    const Ref<TrollsDestroyEffect> couple = FindComponent<TrollsDestroyEffect>();
    ASSERT_TRUE(couple);
    Settle();
    EXPECT_EQ(MovesLeft(), 8);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "2 / 4");
    EXPECT_EQ(controller->femaleHearts + controller->maleHearts, 0);
    EXPECT_TRUE(controller->allTrolls.empty());
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(TrollPairsTest, TwoOfOneGenderSwitchBackAndSpendNothing) {
    StartWithTrolls({"G Y G P Y", "P G P Y G", "Y P Y G P"},
                    "Tile(1,1,TrollPairsTile,Red);Tile(1,2,TrollPairsTile,Red)");
    Swap({1, 1}, {1, 2});
    EXPECT_EQ(MovesLeft(), 9);
    EXPECT_EQ(controller->femaleHearts, 2);
    EXPECT_TRUE(TileAt({1, 1}).Is<TrollPairsTile>());
    EXPECT_TRUE(TileAt({1, 2}).Is<TrollPairsTile>());
}

TEST_F(TrollPairsTest, TheControllerQueuesTheGenderThatIsShortAndOthersFollowTheCount) {
    StartWithTrolls({"G Y G P Y", "P G P Y G", "Y P Y G P"},
                    "Tile(0,0,TrollPairsTile,Red);Tile(0,2,TrollPairsTile,Red);Tile(0,4,TrollPairsTile,Red);"
                    "Tile(2,0,TrollPairsTile,Blue)");
    EXPECT_EQ(controller->femaleHearts, 3);
    EXPECT_EQ(controller->maleHearts, 1);
    // Entries left from the start would spoil the size check below.
    Logic().immediateSpawnList.clear();
    // The entry asks for red on purpose: finding blue in the list later shows that the controller
    // changed the colour.
    controller->ruleEntry = {TileSpawnType::TrollPairsTile, TileColorType::Red};
    // What the base decides is due, this one colours: blue, for the boys are short.
    controller->maxNumOnBoard = 10;
    // With a queue limit of one, a single raise can add just one entry. The other settings remove
    // the remaining obstacles: four trolls against a limit of ten, a chance of 100 and no wait.
    controller->maxNumInQueue = 1;
    controller->spawnProbability = 100;
    controller->maxWaitMovesOrTime = 0;
    Logic().loseConditions->OnNewMove.Raise();
    ASSERT_EQ(Logic().immediateSpawnList.size(), 1u);
    EXPECT_EQ(Logic().immediateSpawnList.front()->ruleEntries.front().RuleTileColor(), TileColorType::Blue);

    // A troll of another colour takes the gender that is short.
    const Ref<TrollPairsTile> green =
        Factory().SpawnSpecificTileAt({1, 0}, TileSpawnType::TrollPairsTile, TileColorType::Green).As<TrollPairsTile>();
    // With three female hearts to one male, a colour that is neither red nor blue becomes Male.
    EXPECT_EQ(green->gender, TrollPairsTile::HeartGender::Male);
}

TEST_F(TrollPairsTest, TheCoupleRollsToTheEdgeInAFixedTimeForEachCell) {
    StartWithTrolls({"G Y G P Y", "P G P Y G", "Y P Y G P"},
                    "Tile(1,2,TrollPairsTile,Blue);Tile(1,3,TrollPairsTile,Red)");
    const int& united = CountOf(TrollPairsTile::OnDestroyHeartTile);
    // The swap has put the first troll on column 2 and the second on column 3 when they meet: the couple rolls
    // left, to column 0, in 0.17 s for each of the three cells it crosses.
    ASSERT_TRUE(BeginSwap({1, 3}, {1, 2}));
    ASSERT_TRUE(StepUntil([&] { return united == 2; }, 3));
    const Ref<TrollsDestroyEffect> couple = FindComponent<TrollsDestroyEffect>();
    ASSERT_TRUE(couple);
    // Three cells take 0.51 s. After 0.41 s the couple must still be to the right of column 0, and
    // after 0.56 s it must have arrived. Half a second later the effect is gone.
    Wait(0.17f * 3 - 0.1f);
    EXPECT_GT(couple->Object().Position().x, Cell({1, 0}).WorldPosition().x + 0.01f);
    Wait(0.15f);
    EXPECT_NEAR(couple->Object().Position().x, Cell({1, 0}).WorldPosition().x, 0.01f);
    Wait(0.5f);
    EXPECT_FALSE(couple);
}

TEST_F(TrollPairsTest, OnABoardShorterThanEightTheCoupleRollsToItsOwnBottomRow) {
    StartWithTrolls({"G Y G P Y", "P G P Y G", "Y P Y G P"},
                    "Tile(0,1,TrollPairsTile,Blue);Tile(1,1,TrollPairsTile,Red)");
    const int& united = CountOf(TrollPairsTile::OnDestroyHeartTile);
    ASSERT_TRUE(BeginSwap({0, 1}, {1, 1}));
    ASSERT_TRUE(StepUntil([&] { return united == 2; }, 3));
    const Ref<TrollsDestroyEffect> couple = FindComponent<TrollsDestroyEffect>();
    ASSERT_TRUE(couple);
    // Two cells at 0.17 s each, with 0.05 s to spare, make 0.39 s. Row 2 is the last row of this
    // board.
    Wait(0.17f * 2 + 0.05f);
    EXPECT_NEAR(couple->Object().Position().y, Cell({2, 1}).WorldPosition().y, 0.01f);
    Settle();
    EXPECT_EQ(MovesLeft(), 8);
}

}  // namespace

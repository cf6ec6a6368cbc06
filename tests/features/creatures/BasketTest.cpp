/*
 * Follows a basket that fills two cells side by side, moves along its row after a turn and catches
 * the cones that come down on it. The fixture starts each playable level with a cone goal and a
 * cone controller, then looks the basket up. Catches are read in three places that must agree: the
 * event count, the goal's counter and the basket's own tally. The controller is also called
 * directly to test its limit.
 */
#include "board/goals/WinConditionList.h"
#include "features/creatures/baskets/BasketPineConesTile.h"
#include "features/creatures/baskets/PineConeSpawnController.h"
#include "features/creatures/baskets/PineConeTile.h"
#include "features/creatures/baskets/WinDestroyPIneConesTile.h"
#include "support/board/BoardTest.h"

namespace {

class BasketTest : public BoardTest {
protected:
    // The goal and the move limit given by the caller are overwritten; the rest of the setup is
    // kept.
    void StartWithBasket(const BoardRows& rows, const std::string& specials, BoardSetup setup = {}) {
        setup.win = "PineCones(5)";
        setup.lose = "Moves(9)";
        setup.specials = specials + ";PineConeSpawnController(0)";
        Start(rows, setup);
        basket = FindComponent<BasketPineConesTile>();
    }
    // The basket belongs to the left one of its two cells.
    BoardCoord Place() const { return basket->BoardPiece()->BoardPosition(); }
    static int Caught() { return Logic().winConditions->Get<WinDestroyPIneConesTile>()->destroyTiles.at(0).current; }

    Ref<BasketPineConesTile> basket;
};

TEST_F(BasketTest, AtTheLeftWallItTurnsAndStepsRightCarryingTheTileItMeetsToItsOldCell) {
    StartWithBasket({"G R G P Y", "R Y R B G", "1 1 B O P"}, "Tile(2,0,BasketPineConesTile,None)");
    ASSERT_TRUE(basket);
    EXPECT_EQ(TileAt({2, 1}), basket);
    // Kept before the move, so that the later check is for this very tile and not just for a blue
    // one.
    const Ref<NormalTile> blue = TileAt({2, 2});
    Swap({0, 1}, {1, 1});
    Wait(1);
    Settle();
    EXPECT_EQ(Place(), (BoardCoord{2, 1}));
    EXPECT_EQ(basket->Direction(), TileMoveDirection::Right);
    // The basket now covers columns 1 and 2, so the blue tile from column 2 has changed over to
    // column 0, the cell left free.
    EXPECT_EQ(TileAt({2, 2}), basket);
    EXPECT_EQ(TileAt({2, 0}), blue);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(BasketTest, BarredOnBothSidesItStaysFacingAsItWas) {
    // A stone trap is a tile that the player may not move.
    StartWithBasket({"G R G", "R Y R", "1 1 1701"}, "Tile(2,0,BasketPineConesTile,None)");
    EXPECT_FALSE(basket->UpdateBasketMoveDirection());
    EXPECT_EQ(basket->Direction(), TileMoveDirection::Left);
    // The other direction is set by hand, as the answer must not depend on which way the basket
    // faced.
    basket->ChangeDirection(TileMoveDirection::Right);
    EXPECT_FALSE(basket->UpdateBasketMoveDirection());
    EXPECT_EQ(basket->Direction(), TileMoveDirection::Right);
}

TEST_F(BasketTest, ConesAboveBothCellsAreCaughtOneAfterTheOtherAndCount) {
    const int& caught = CountOf(PineConeTile::OnPineConeTileCollected);
    StartWithBasket({"G R G P", "1 1 R B", "1 1 B O"},
                    "Tile(2,0,BasketPineConesTile,None);Tile(1,0,PineConeTile,None);Tile(1,1,PineConeTile,None)");
    // No move is made: the cones already stand above the basket's two cells and drop in by
    // themselves.
    Wait(1);
    EXPECT_EQ(caught, 2);
    EXPECT_EQ(Caught(), 2);
    EXPECT_EQ(basket->TilesCollected(), 2);
    EXPECT_EQ(PineConeSpawnController::Instance()->numberOfPineConeTilesAll, 0);
}

TEST_F(BasketTest, ABasketWithNoCellToItsRightIsRefused) {
    // Column 2 is the last, so the basket's second half would lie off the board. The level is only
    // loaded, since it never gets as far as starting.
    Load({"G R G", "R Y R", "B O 1"}, {.win = "PineCones(1)", .specials = "Tile(2,2,BasketPineConesTile,None)"});
    EXPECT_FALSE(Logic().HasLevel());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("needs a cell to its right")));
}

TEST_F(BasketTest, TheControllerQueuesNoMoreThanItsMostOnTheBoardAndQueued) {
    StartWithBasket({"G R G P", "R Y R B", "1 1 B O"},
                    "Tile(2,0,BasketPineConesTile,None);Tile(0,3,PineConeTile,None)");
    PineConeSpawnController& controller = *PineConeSpawnController::Instance();
    controller.maxNrOnBoard = 2;
    controller.spawnProbability = 101;
    controller.TryAddNewPineConeToSpawn();
    controller.TryAddNewPineConeToSpawn();
    // One cone is on the board and the first call queues another, which reaches the limit of 2;
    // the second call adds nothing.
    EXPECT_EQ(Logic().NumInImmediateSpawnList(TileSpawnType::PineConeTile), 1);
}

}  // namespace

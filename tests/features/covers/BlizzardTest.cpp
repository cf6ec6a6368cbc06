/*
 * Checks a blizzard that comes after a set number of moves and adds layers of frost to cells,
 * locking the gem where a cell can take no more. The blizzard's numbers are chosen per test, so
 * that a few swaps or a direct StartEffect set it off, and its effects are read from counted
 * events and from the layers on the board. The goal that asks for the frost to be cleared is
 * played through as well.
 */
#include "board/goals/WinConditionList.h"
#include "board/grid/LayeredBoardPiece.h"
#include "features/covers/blizzard/BlizzardEffect.h"
#include "features/covers/locked/LockedTile.h"
#include "support/board/BoardTest.h"

namespace {

/// Four rows of five cells, all layered and bare, which a blizzard can frost.
const BoardRows bareBoard = {"100702 100703 100706 100704 100705", "100703 100704 100705 100702 100706",
                             "100705 100702 100703 100706 100704", "100706 100705 100704 100703 100702"};

class Blizzard : public BoardTest {
protected:
    // The cast to a reference throws if the cell is not a layered one, so this is for cells known
    // to be layered.
    static LayeredBoardPiece& Frost(BoardCoord position) { return dynamic_cast<LayeredBoardPiece&>(Cell(position)); }
    static int LayersOnBoard() {
        int layers = 0;
        for (const Ref<Match3BoardPiece>& cell : Logic().Board().Cells()) {
            if (const Ref<LayeredBoardPiece> frost = cell.As<LayeredBoardPiece>()) layers += frost->NumLayers();
        }
        return layers;
    }
    static std::string Progress() { return Logic().winConditions->GetNumberLeft(0); }
    void AnyMove() {
        const std::vector<Move> moves = FindMoves();
        ASSERT_FALSE(moves.empty()) << Strings::Join(Picture(), "\n");
        Swap(moves.front().from, moves.front().to);
    }
};

TEST_F(Blizzard, ItBlowsEverySoManyMovesUntilTheGameIsOver) {
    Start(bareBoard, {.refills = true, .reshuffles = true, .lose = "Moves(7)", .specials = "BlizzardEffect(3,1,2)"});
    const int& blizzards = CountOf(BlizzardEffect::OnBlizzardStart);
    std::vector<int> after;
    for (int move = 0; move < 7; ++move) {
        AnyMove();
        after.push_back(blizzards);
    }
    // With an interval of three the count goes up after moves 3 and 6, and the seventh and last
    // move adds none.
    EXPECT_EQ(after, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
}

TEST_F(Blizzard, OnABoardWithoutFrostEachPassFrostsACellAtRandom) {
    Start(bareBoard, {.reshuffles = true, .lose = "Moves(9)", .specials = "BlizzardEffect(1,2,2)"});
    const int& layersAdded = CountOf(BlizzardEffect::OnFrostSpawn);
    AnyMove();
    // One move brings one blizzard of two passes, each adding a layer.
    EXPECT_EQ(layersAdded, 2);
    EXPECT_EQ(LayersOnBoard(), 2);
}

TEST_F(Blizzard, ItsGoalIsNotMetBeforeFrostCameAndCountsTheLayersItBrings) {
    Start(bareBoard, {.refills = true,
                      .reshuffles = true,
                      .win = "Blizzard(1)",
                      .lose = "Moves(30)",
                      .specials = "BlizzardEffect(2,3,2)"});
    AnyMove();
    EXPECT_GT(Score(), 0);
    // No frost is on the board yet, as the first blizzard comes after the second move; a goal with
    // nothing left to clear must still not count as met.
    EXPECT_FALSE(Logic().IsGameOver());
    AnyMove();
    const int frost = LayersOnBoard();
    ASSERT_GT(frost, 0);
    EXPECT_EQ(Progress(), fmt::format("0 / {}", frost));
    EXPECT_FALSE(Logic().IsGameOver());

    // Clearing what it brought wins, and only once none is left.
    for (const Ref<Match3BoardPiece>& cell : Logic().Board().Cells()) {
        const Ref<LayeredBoardPiece> layered = cell.As<LayeredBoardPiece>();
        while (layered && layered->NumLayers() > 0) {
            // Asked before each layer goes, so also while a single last one is left.
            EXPECT_FALSE(Logic().IsWinReported());
            layered->LoseLayer();
        }
    }
    Settle();
    EXPECT_TRUE(Logic().LevelWon());
}

TEST_F(Blizzard, ACellAtItsMostFrostHasItsGemLockedAndABombIsPassedOver) {
    Start({"120702 G B Y", "Y B G G"}, {.lose = "Moves(9)", .specials = "BlizzardEffect(1,1,2)"});
    const int& locks = CountOf(BlizzardEffect::OnLockedSpawn);
    // The swap puts three greens in the bottom row. {0, 0} already has its two layers, so the
    // blizzard locks its gem instead of adding a third.
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(Picture()[0].substr(0, 12), "R:LockedTile");
    EXPECT_EQ(Frost({0, 0}).NumLayers(), 2);

    Start({"100703 G B Y", "121202 B G G"}, {.lose = "Moves(9)", .specials = "BlizzardEffect(1,1,2)"});
    const int& layers = CountOf(BlizzardEffect::OnFrostSpawn);
    Swap({0, 1}, {1, 1});
    // The bomb on {1, 0} is left as it was, and the layer goes to {0, 0}, which had none.
    EXPECT_EQ(layers, 1);
    EXPECT_EQ(Frost({0, 0}).NumLayers(), 1);
    EXPECT_EQ(Picture()[1].substr(0, 2), "R*");
}

TEST_F(Blizzard, PlannedLayersAreAddedFromTheRightColumnDownwards) {
    Start({"100702 100703 100706 100704 100705", "100703 100704 100705 100702 100706",
           "100705 100702 100703 100706 100704", "100706 100705 100704 100703 100702"},
          {.lose = "Moves(9)", .specials = "BlizzardEffect(9,0,2)"});
    BlizzardEffect& blizzard = *FindComponent<BlizzardEffect>();
    std::vector<BoardCoord> order;
    LayeredBoardPiece::OnNumLayersIncreased.Subscribe(
        this, [&](LayeredBoardPiece& cell) { order.push_back(cell.BoardPosition()); });
    // Handed over out of order: column 4 is to come before column 1, and within column 4 row 1
    // before row 3.
    for (const BoardCoord place : {BoardCoord{0, 1}, {3, 4}, {1, 4}}) blizzard.AddToSpawnList(Frost(place));
    blizzard.StartEffect();
    Wait(1);
    EXPECT_EQ(order, (std::vector<BoardCoord>{{1, 4}, {3, 4}, {0, 1}}));
}

}  // namespace

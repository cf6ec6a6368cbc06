/*
 * Covers walkers that climb or sidestep after each turn, crush plain gems in their way, and leave
 * snow when they reach the top. PutWalker places one by hand, and ChooseTarget is given fixed
 * draws so that the weighted choice can be checked without chance. The later tests let the goal
 * bring walkers in at its spawn points and balance those spawned against those caught, escaped and
 * still on the board.
 */
#include "board/goals/WinConditionList.h"
#include "board/special_tiles/BombTile.h"
#include "features/covers/snow/SnowTile.h"
#include "features/creatures/walkers/MiniPumbrelTile.h"
#include "features/creatures/walkers/WinDestroyMiniPumbrels.h"
#include "support/board/BoardTest.h"

namespace {

class WalkerTest : public BoardTest {
protected:
    // A gem already in the cell is replaced; an empty cell gets a fresh spawn. Either way the
    // result is the walker now standing there.
    static Ref<MiniPumbrelTile> PutWalker(BoardCoord position) {
        const TileType kind = TileType::Of<MiniPumbrelTile>();
        const Ref<NormalTile> old = TileAt(position);
        return (old ? Factory().ReplaceTile(*old, kind, TileColorType::None)
                    : Factory().SpawnSpecificTileAt(position, kind, TileColorType::None))
            .As<MiniPumbrelTile>();
    }
    // Wraps the cell as a reference, so it can be compared directly with what ChooseTarget and
    // BoardPiece give.
    static Ref<Match3BoardPiece> CellRef(BoardCoord position) { return Cell(position); }
    static Ref<WinDestroyMiniPumbrels> Goal() { return Logic().winConditions->Get<WinDestroyMiniPumbrels>(); }
    static int Caught() { return Goal()->destroyTiles.at(0).current; }
    /// It steps after the board has settled, and unsettles it.
    void FinishTurn() {
        Wait(0.5f);
        Settle();
    }
};

TEST_F(WalkerTest, WithOnlyTheCellAboveOpenItAlwaysClimbsAndCrushesThePlainGemThere) {
    Start({"R Y R B", "G R G B", "B R- Y G"}, {.win = "Walkers(5,0,0)", .lose = "Moves(9)"});
    // The draws are the two ends and the middle of the range from 1 to 100.
    for (const int draw : {1, 50, 100}) {
        SCOPED_TRACE(draw);
        const Ref<MiniPumbrelTile> walker = PutWalker({2, 0});
        Step();
        EXPECT_EQ(walker->ChooseTarget(draw), CellRef({1, 0}));
        using enum MiniPumbrelTile::MoveDirections;
        const auto& intervals = walker->ProbIntervals();
        // From the bottom left corner, left is off the board and right holds a special tile. The
        // one open direction takes the whole range, 1 to 100, and the closed ones get an empty
        // interval.
        EXPECT_EQ(intervals[static_cast<int>(Top)].minProb, 1);
        EXPECT_EQ(intervals[static_cast<int>(Top)].maxProb, 100);
        EXPECT_EQ(intervals[static_cast<int>(Right)].maxProb, 0);
        walker->Destroy();
        Settle();
    }

    const Ref<MiniPumbrelTile> walker = PutWalker({2, 0});
    // Taken after the loop, so the three walkers destroyed there are not in this count.
    const int& destroyed = CountOf(Match3Tile::OnAnyTileDestroyed);
    // The reds of the top row go, beside nothing; then it climbs.
    Swap({0, 1}, {1, 1});
    FinishTurn();
    EXPECT_EQ(walker->BoardPiece(), CellRef({1, 0}));
    // Three matched reds and the one gem the walker crushed as it climbed.
    EXPECT_EQ(destroyed, 3 + 1);
    // These are the three walkers the loop destroyed; the one that climbed is still free.
    EXPECT_EQ(Caught(), 3);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(WalkerTest, TheWeightsShareTheDrawAmongTheOpenDirections) {
    Start({"R G B", "G Y R", "B R G"}, {.win = "Walkers(5,0,0)"});
    const Ref<MiniPumbrelTile> walker = PutWalker({1, 1});
    Step();
    walker->moveLeftProb = 40;
    walker->moveTopProb = 20;
    walker->moveRightProb = 40;
    // The intervals run left, top, right: 1 to 40, 41 to 60, 61 to 100. Each case sits on one of
    // their ends, where an off-by-one mistake would show.
    const std::pair<int, BoardCoord> cases[] = {{1, {1, 0}},  {40, {1, 0}}, {41, {0, 1}},
                                                {60, {0, 1}}, {61, {1, 2}}, {100, {1, 2}}};
    for (const auto& [draw, target] : cases) EXPECT_EQ(walker->ChooseTarget(draw), CellRef(target)) << draw;

    // With the default weights it stays for a draw of 100, and with two open for 67 to 100.
    walker->moveLeftProb = walker->moveTopProb = walker->moveRightProb = 33;
    // Three weights of 33 cover 1 to 99, so a draw of 100 falls in no interval.
    EXPECT_FALSE(walker->ChooseTarget(100));
    EXPECT_EQ(walker->ChooseTarget(99), CellRef({1, 2}));
    // A bomb closes the left side. Top then takes 1 to 33 and right 34 to 66; the share of the
    // closed side is not handed to the others.
    Factory().SpawnSpecificTileAt({1, 0}, TileSpawnType::BombTile, TileColorType::Red);
    EXPECT_EQ(walker->ChooseTarget(66), CellRef({1, 2}));
    EXPECT_FALSE(walker->ChooseTarget(67));
}

TEST_F(WalkerTest, BoxedInBySpecialTilesAndHolesItStays) {
    Start({"R R- X", "G B G", "B R* Y"}, {.win = "Walkers(5,0,0)"});
    // In the top right corner only the left neighbour is on the board, and it holds a special
    // tile. Neither the lowest nor the highest draw gives a target.
    const Ref<MiniPumbrelTile> walker = PutWalker({0, 2});
    Step();
    EXPECT_FALSE(walker->ChooseTarget(1));
    EXPECT_FALSE(walker->ChooseTarget(100));
}

TEST_F(WalkerTest, AtTheTopItLeavesSnowAndIsNotCounted) {
    Start({"G B Y B", "G G R G", "B R Y R"}, {.win = "Walkers(5,0,0)", .lose = "Moves(9)"});
    const Ref<MiniPumbrelTile> walker = PutWalker({1, 0});
    Step();
    // With the default weights the walker might step right instead. Now every draw from 1 to 100
    // sends it up.
    walker->moveLeftProb = walker->moveRightProb = 0;
    walker->moveTopProb = 100;
    const int& escaped = CountOf(MiniPumbrelTile::OnGlobalMiniPumbrelReachedTopRow);
    // The reds line up in columns 1 to 3 of the bottom row, none of them beside the walker, so it
    // is free to climb.
    Swap({1, 2}, {2, 2});
    FinishTurn();
    EXPECT_FALSE(walker);
    EXPECT_EQ(escaped, 1);
    // Reaching the top takes it off the board without adding to the goal.
    EXPECT_EQ(Caught(), 0);
    EXPECT_EQ(Goal()->MiniPumbrelsOnBoard(), 0);
    EXPECT_EQ(Factory().NumSpawnedTiles(TileSpawnType::SnowTile), 1);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());

    // A snow tile of the board takes another layer, or another one comes.
    const Ref<SnowTile> snow = FindComponent<SnowTile>();
    ASSERT_TRUE(snow);
    MiniPumbrelTile::AddSnow();
    EXPECT_TRUE(snow->NumLayers() == 2 || Factory().NumSpawnedTiles(TileSpawnType::SnowTile) == 2);
}

TEST_F(WalkerTest, AMatchBesideItCatchesItOnceAndTheGoalCountsIt) {
    Start({"R G R Y", "B Y B Y", "G B Y G"}, {.win = "Walkers(1,0,0)", .lose = "Moves(9)"});
    PutWalker({1, 3});
    Step();
    // Blues fill columns 0 to 2 of the middle row and end right beside the walker in column 3.
    // Catching this one meets a goal of one.
    Swap({2, 1}, {1, 1});
    EXPECT_EQ(Caught(), 1);
    EXPECT_TRUE(Logic().IsWinReported());
}

TEST_F(WalkerTest, OneDestroyedInMidStepLetsGoOfTheCells) {
    Start({"R Y R B", "G R G B", "B R- Y G"}, {.refills = true, .win = "Walkers(5,0,0)", .lose = "Moves(9)"});
    const Ref<MiniPumbrelTile> walker = PutWalker({2, 0});
    Step();
    walker->moveLeftProb = walker->moveRightProb = 0;
    walker->moveTopProb = 100;
    ASSERT_TRUE(BeginSwap({0, 1}, {1, 1}));
    // Stops the turn between two cells, while the walker has left one and not yet arrived at the
    // other.
    ASSERT_TRUE(StepUntil([&] { return walker->IsStepping(); }, 5));
    walker->Destroy();
    Settle();
    // The first is the cell it came from and the second the one it was heading for. Both must be
    // free of blocks and filled again, as this level has refills.
    for (const BoardCoord cell : {BoardCoord{2, 0}, BoardCoord{1, 0}}) {
        EXPECT_EQ(Cell(cell).BlockCount(), 0) << cell.Label();
        EXPECT_FALSE(Cell(cell).IsBlocked()) << cell.Label();
        EXPECT_TRUE(TileAt(cell)) << cell.Label();
    }
    // Being destroyed halfway through a step still counts as caught.
    EXPECT_EQ(Caught(), 1);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(WalkerTest, TheGoalBringsThemInOnlyAtFreeOrPlainSpawnPoints) {
    // The first spawn point is a hole and the second holds a special tile: only the third can be used.
    Start({"X R G B", "G R* Y R", "Y B G B", "B Y B Y"}, {.win = "Walkers(2,3,100,0,0,1,1,3,3)", .lose = "Moves(9)"});
    std::vector<BoardCoord> places;
    // The place is noted at the moment of spawning, because the walker is caught before the swap
    // returns.
    MiniPumbrelTile::OnGlobalMiniPumbrelSpawned.Subscribe(
        this, [&](MiniPumbrelTile& walker) { places.push_back(walker.BoardPiece()->BoardPosition()); });
    // It comes as the move is spent, and the blues run beside it.
    Swap({3, 1}, {2, 1});
    EXPECT_EQ(places, (std::vector<BoardCoord>{{3, 3}}));
    EXPECT_EQ(Caught(), 1);
    EXPECT_EQ(Goal()->MiniPumbrelsOnBoard(), 0);
    // The bomb on the second spawn point has not been replaced.
    EXPECT_EQ(Factory().NumSpawnedTiles(TileSpawnType::BombTile), 1);
}

TEST_F(WalkerTest, TheGoalNeverBringsMoreThanAreStillToBeCaught) {
    Start({"R G R Y P", "G B Y P R", "B Y P B G", "Y P R G B"},
          {.refills = true, .reshuffles = true, .win = "Walkers(2,3,100,3,0,3,4)", .lose = "Moves(20)"});
    const int& spawned = CountOf(MiniPumbrelTile::OnGlobalMiniPumbrelSpawned);
    const int& escaped = CountOf(MiniPumbrelTile::OnGlobalMiniPumbrelReachedTopRow);
    for (int move = 0; move < 8 && !Logic().IsGameOver(); ++move) {
        // Looked up anew each turn, since refills change the board.
        const std::vector<Move> moves = FindMoves();
        ASSERT_FALSE(moves.empty());
        Swap(moves.front().from, moves.front().to);
        Wait(0.5f);
        Settle();
        // Two is the goal's number. Walkers on the board and walkers caught may not add up to
        // more, while an escaped one makes room for another.
        EXPECT_LE(Goal()->MiniPumbrelsOnBoard() + Caught(), 2);
        // Each walker spawned is in one of three states: on the board, caught or escaped.
        EXPECT_EQ(spawned, Goal()->MiniPumbrelsOnBoard() + Caught() + escaped);
    }
    // Guards against a run in which too few came for the limit to be tested.
    EXPECT_GE(spawned, 2);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(WalkerTest, ASpawnPointOffTheBoardIsRefused) {
    // Row 5 does not exist on this two-row board. Load is used because no level is expected to
    // come of it.
    Load({"R G B", "G B R"}, {.win = "Walkers(2,1,100,5,0)"});
    EXPECT_FALSE(Logic().HasLevel());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("not on the board")));
}

TEST_F(WalkerTest, OnASpawnerCellNoGemIsMadeUnderANewWalker) {
    // Both spawn points, (0,0) and (0,2), are in the top row.
    Start({"R G R Y P", "G B Y P R", "B Y P B G", "Y P R G B"},
          {.refills = true, .reshuffles = true, .win = "Walkers(2,1,100,0,0,0,2)", .lose = "Moves(20)"});
    for (int move = 0; move < 4; ++move) {
        const std::vector<Move> moves = FindMoves();
        ASSERT_FALSE(moves.empty());
        Swap(moves.front().from, moves.front().to);
        Wait(0.5f);
        Settle();
        // Checked after every move, so a failure shows the board of the very turn that caused it.
        EXPECT_THAT(FindLooseEnds(), testing::IsEmpty()) << ::Strings::Join(Picture(), "\n");
    }
}

}  // namespace

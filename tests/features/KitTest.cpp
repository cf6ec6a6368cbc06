/*
 * Checks the helpers that board features share: the extent of the board, a queue with a limit, a
 * tile that stands on several cells, sweeps that clear covers, telling tiles by kind, and exits.
 * Each test starts boards of its own. VeiledCell and Runaway count the calls they get from effects
 * and exits, and Veil puts a veiled cell on a board that is already running.
 */
#include "engine/physics/Collider.h"
#include "features/covers/fire/FireTile.h"
#include "features/covers/waves/WaveTile.h"
#include "features/kit/BoardArea.h"
#include "features/kit/CappedQueue.h"
#include "features/kit/DropperBehaviour.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileFootprint.h"
#include "features/kit/TileKinds.h"
#include "support/board/BoardTest.h"

namespace {

/// A cell with something over it that sweeping effects clear; like every such cell it has a volume that they meet.
class VeiledCell : public Match3BoardPiece {
public:
    void OnWake() override {
        Match3BoardPiece::OnWake();
        const Ref<BoxCollider> volume = Object().AddComponent<BoxCollider>();
        volume->isTrigger = true;
        volume->SetCenter({0, 0, 0.5f});
        Object().SetLayer(Layers::Named("BoardPiece"));
    }
    void RemoveCover() override { ++coversRemoved; }

    int coversRemoved = 0;
};
REGISTER_TYPE(VeiledCell, Match3BoardPiece);

/// A creature of the test's own that exits let out.
class Runaway : public NormalTile {
public:
    int ExitKinds() const override { return SimpleDropper; }
    void OnExitReached(Component& /*exit*/) override { ++arrivals; }
    bool OnExitTurnEnded(Component& /*exit*/) override {
        ++turns;
        return true;
    }

    int arrivals = 0;
    int turns = 0;
};
REGISTER_TYPE(Runaway, NormalTile);

class Kit : public BoardTest {
protected:
    /// Puts a veiled cell without a tile in place of the cell there.
    static Ref<VeiledCell> Veil(BoardCoord position) {
        AddTemplate("VeiledCell", R"({"extends": "Match3BoardPiece", "VeiledCell": {"replaces": "Match3BoardPiece"}})");
        const Vec3 place = Cell(position).LocalPosition();
        const Ref<VeiledCell> cell = Factory().SpawnBoardPiece(position, "VeiledCell").As<VeiledCell>();
        cell->SetLocalPosition(place);
        // Neighbours and links were worked out with the old cell in place, so every cell takes
        // them anew; otherwise the cells around would not lead to the veiled one.
        for (const Ref<Match3BoardPiece>& each : Logic().Board().Cells()) {
            each->UpdateNeighbors();
            each->UpdateLinks();
        }
        return cell;
    }
};

TEST_F(Kit, TheBoardAreaIsTheRealBoardAndOnlyEightByEightIsClassic) {
    Start({"R G B R G B R G B R G", "B R G B R G B R G B R", "R G B R G B R G B R G"});
    const BoardArea area = BoardArea::Current();
    EXPECT_EQ(area.LastRow(), 2);
    EXPECT_EQ(area.LastColumn(), 10);
    const struct {
        BoardCoord from;
        TileMoveDirection side;
        int steps;
    } cases[] = {
        {{1, 0}, TileMoveDirection::Left, 1},   {{1, 0}, TileMoveDirection::Right, 11},
        {{1, 10}, TileMoveDirection::Right, 1}, {{0, 4}, TileMoveDirection::Top, 1},
        {{0, 4}, TileMoveDirection::Bottom, 3}, {{2, 7}, TileMoveDirection::Bottom, 1},
    };
    // The steps are the moves needed to leave the board, not the cells left on it. In eleven
    // columns, going right from column 0 takes 11 and from column 10 takes 1, so a cell is on an
    // edge exactly when the count is 1.
    for (const auto& [from, side, steps] : cases) {
        EXPECT_EQ(area.StepsPastEdge(from, side), steps) << from.ToString() << " " << EnumName(side);
        EXPECT_EQ(area.IsOnEdge(from, side), steps == 1) << from.ToString() << " " << EnumName(side);
    }
    EXPECT_FALSE(area.Contains({0, 11}));
    EXPECT_TRUE(area.Contains({2, 10}));
    // Three rows of eleven make 33 positions, and the last one listed is the bottom right corner.
    EXPECT_EQ(area.Positions().size(), 33u);
    EXPECT_EQ(area.Positions().back(), (BoardCoord{2, 10}));

    EXPECT_FALSE(area.FitsClassicBoard());
    EXPECT_TRUE(BoardArea(8, 8).FitsClassicBoard());
    EXPECT_FALSE(BoardArea(9, 8).FitsClassicBoard());
}

TEST_F(Kit, ABoatInTheLastColumnOfAWideBoardSailsBackAcrossIt) {
    for (seed = 1; seed <= 6; ++seed) {
        Start({"R G B R G B R G 2000"});
        const Ref<WaveTile> boat = TileAt({0, 8}).As<WaveTile>();
        boat->goForBlocker = false;
        boat->OnLineHit(LineDirection::Vertical, {});
        Hit({0, 8});
        // The boat starts in column 8, past the eight columns of a classic board. Nine empty cells
        // mean that it swept columns 0 to 7 and left its own.
        EXPECT_EQ(Picture()[0], ". . . . . . . . .") << "seed " << seed;
    }
}

TEST_F(Kit, TheCappedQueueCountsTheBoardAndTheQueueTogether) {
    Start({"R G R", "B R Y"}, {.eligibleSpawners = {"0 0 1200"}, .refills = true, .lose = "Moves(9)"});
    const RuleEntry bomb(TileSpawnType::BombTile);
    // The limit given is for queued and standing bombs together: with none on the board two are
    // taken, the third is refused and the queue stays at two.
    EXPECT_TRUE(CappedQueue::QueueOne(bomb, 2));
    EXPECT_TRUE(CappedQueue::QueueOne(bomb, 2));
    EXPECT_FALSE(CappedQueue::QueueOne(bomb, 2));
    EXPECT_EQ(CappedQueue::NumQueued(TileSpawnType::BombTile), 2);

    // One comes in through the spawner, and is still counted on the board.
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(TileAt({0, 2})->Class(), TileType(TileSpawnType::BombTile));
    // One bomb now stands on the board and one still waits, 1 + 1 = 2, so a limit of two has no
    // room left.
    EXPECT_EQ(CappedQueue::NumOnBoardAndQueued(TileSpawnType::BombTile), 2);
    EXPECT_FALSE(CappedQueue::HasRoom(TileSpawnType::BombTile, 2));
    // A feature that counts its own tiles gives its count instead.
    EXPECT_TRUE(CappedQueue::HasRoom(TileSpawnType::BombTile, 2, 0));
    // Two bombs against a limit of five would leave room, so it is the end of the game that
    // refuses this one.
    Logic().SetIsGameOver(true);
    EXPECT_FALSE(CappedQueue::QueueOne(bomb, 5));
}

TEST_F(Kit, AFootprintStandsATileOnSeveralCellsAndBlocksThemWhileItHolds) {
    Start({"R G B", "Y O P", "G B R"});
    const Ref<NormalTile> big = TileAt({1, 0});
    // Offsets of row and column from the cell the tile stands on: from {1, 0} they give {1, 0},
    // {1, 1} and {2, 1}.
    TileFootprint footprint{{{0, 0}, {0, 1}, {1, 1}}};
    footprint.StandOn(*big, Cell({1, 0}));
    EXPECT_EQ(big->BoardPiece(), &Cell({1, 0}));
    for (const BoardCoord position : {BoardCoord{1, 0}, {1, 1}, {2, 1}}) {
        EXPECT_EQ(TileAt(position), big) << position.ToString();
        EXPECT_TRUE(Cell(position).IsBlocked()) << position.ToString();
    }
    EXPECT_FALSE(Cell({1, 2}).IsBlocked());

    std::vector<BoardCoord> around;
    for (const Ref<Match3BoardPiece>& cell : footprint.NeighboursFrom(Cell({1, 0}))) {
        around.push_back(cell->BoardPosition());
    }
    // Sorted because the order of the neighbours is not what is tested. {2, 0} touches two of the
    // covered cells but is expected once, and {0, 2}, which meets them only at a corner, is not
    // expected at all.
    std::ranges::sort(around);
    EXPECT_EQ(around, (std::vector<BoardCoord>{{0, 0}, {0, 1}, {1, 2}, {2, 0}, {2, 2}}));

    footprint.Release();
    EXPECT_FALSE(footprint.IsOccupying());
    EXPECT_FALSE(Cell({2, 1}).IsBlocked());
}

TEST_F(Kit, FireRainAndWavesClearTheCoverOfTheCellsTheySweep) {
    Start({". . .", "G 1900 Y", "O P R"});
    const Ref<VeiledCell> burnt = Veil({0, 1});
    // Five hits on the fire, but its sweep is to take the cover off the cell above it only once.
    for (int hit = 0; hit < 5; ++hit) TileAt({1, 1})->Destroy();
    Settle();
    EXPECT_EQ(burnt->coversRemoved, 1);

    Start({"2500 O", ". X", "G B"});
    const Ref<VeiledCell> rainedOn = Veil({1, 0});
    Hit({0, 1});
    EXPECT_EQ(rainedOn->coversRemoved, 1);

    Start({"R . B 2000"});
    // The gap in column 1 lies on the way of the boat from column 3 to the far end.
    const Ref<VeiledCell> sailedOver = Veil({0, 1});
    const Ref<WaveTile> boat = TileAt({0, 3}).As<WaveTile>();
    boat->goForBlocker = false;
    boat->OnLineHit(LineDirection::Vertical, {});
    Hit({0, 3});
    EXPECT_EQ(sailedOver->coversRemoved, 1);
}

TEST_F(Kit, AFamilyTellsAnothersTilesByKindAndReadsOnlyThatKindsAnswers) {
    Start({"R G B", "B R G", "G B R"});
    struct Case {
        TileSpawnType spawned;
        TileSpawnType asked;
        bool isOfKind;
        bool answersHitPoints;
    };
    const Case cases[] = {
        {TileSpawnType::FireTile, TileSpawnType::FireTile, true, true},
        // A fire goes by hit points too, but is no rose to a family that asks after roses.
        {TileSpawnType::FireTile, TileSpawnType::RoseTile, false, false},
        {TileSpawnType::RoseTile, TileSpawnType::RoseTile, true, true},
        // A candy is a drop, as its class derives from the drop's.
        {TileSpawnType::CandyTile, TileSpawnType::DropTile, true, false},
        {TileSpawnType::DropTile, TileSpawnType::CandyTile, false, false},
        {TileSpawnType::NormalTile, TileSpawnType::SnowTile, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.spawned) + std::string(" asked as ") + EnumName(each.asked));
        const Ref<NormalTile> tile = Factory().SpawnSpecificTileAt({1, 1}, each.spawned, TileColorType::Red);
        ASSERT_TRUE(tile);
        EXPECT_EQ(IsOfKind(tile, each.asked), each.isOfKind);
        // Null both for a tile of another kind and for one that has no such answers: a candy asked
        // as a drop is of the kind, yet gives no hit points.
        const HitPoints* points = AnswersOf<HitPoints>(tile, each.asked);
        ASSERT_EQ(points != nullptr, each.answersHitPoints);
        tile->Object().DestroyNow();
    }
    // An empty reference is of no kind, not even the plain one.
    EXPECT_FALSE(IsOfKind(Ref<NormalTile>(), TileSpawnType::NormalTile));
}

TEST_F(Kit, AnExitLetsOutAKindThatNamesItAndAsksItAtTheEndOfEachTurnAfterAMove) {
    Start({".", "."}, {.spawners = {"0", "D"}, .lose = "Moves(5)"});
    const Ref<Runaway> runaway = Spawn<Runaway>();
    // Put on the top cell, it falls while the board settles to {1, 0}, the cell with the exit.
    Factory().AttachTileToBoardAt(Cell({0, 0}), *runaway);
    Settle();
    EXPECT_EQ(TileAt({1, 0}), runaway);
    EXPECT_GT(runaway->arrivals, 0);

    // A move without a swap: NewMove spends it, and the board has to be unsettled for Settle to
    // run a turn to its end. Leaving out NewMove, as further down, ends a turn that the exit does
    // not ask about.
    const auto spendMove = [this] {
        Logic().loseConditions->NewMove();
        Logic().UnsettleBoard();
        Settle();
    };
    spendMove();
    EXPECT_EQ(runaway->turns, 1);
    Logic().UnsettleBoard();
    Settle();
    EXPECT_EQ(runaway->turns, 1) << "no move was spent";

    Cell({1, 0}).GetComponent<DropperBehaviour>()->SetCanDrop(false);
    spendMove();
    EXPECT_EQ(runaway->turns, 1) << "the exit is closed";
}

}  // namespace

/*
 * Fires line tiles, bombs and colour bombs, alone and swapped with each other, and checks what
 * they clear, score and cost. Single effects use boards of a few cells, where the whole result can
 * be written out, while pairs meet in the middle of a seven by seven board. To compare a cleared
 * shape, a test switches gravity off, lists the tiles, makes the swap and then sees which
 * references have gone empty.
 */
#include "board/grid/LayeredBoardPiece.h"
#include "board/special_tiles/BombTile.h"
#include "board/special_tiles/ColorBombTile.h"
#include "board/special_tiles/DirectionalDestroyTile.h"
#include "engine/Engine.h"
#include "support/board/BoardTest.h"

namespace {

class SpecialTilesTest : public BoardTest {
protected:
    /// Seven by seven without a run, with the two tiles side by side in the middle row.
    void StartWithPair(std::string_view left, std::string_view right) {
        Start({"R Y G O B P R",  //
               "G O B P R Y G",  //
               "B P R Y G O B", fmt::format("R Y {} {} B P R", left, right),
               "G O B P R Y G",  //
               "B P R Y G O B",  //
               "R Y G O B P R"});
    }

    /// Where the tiles stood that have gone since they were listed.
    static BoardRows Gone(const TileList& tiles) {
        // The position is worked out from the index alone, so the list must have been taken from a
        // full board, row by row. With seven columns, index 24 is row 3, column 3.
        BoardRows rows(Logic().Board().NumRows());
        for (int index = 0; index < std::ssize(tiles); ++index) {
            rows[index / Logic().Board().NumColumns()] += tiles[index] ? '.' : 'x';
        }
        return rows;
    }

    /// Without gravity, what a shape clears is not blurred by what falls into it.
    static void PinTiles() {
        for (const Ref<NormalTile>& tile : Logic().Board().Tiles()) tile->SetGravityUpdateEnabled(false);
        // Tiles created later, such as those a colour bomb converts, need the same treatment, so
        // the loop over the present tiles is not enough.
        Match3Tile::OnAnyTileCreated.Subscribe(&Logic(), [](NormalTile& tile) { tile.SetGravityUpdateEnabled(false); });
    }

    // The cast to a reference throws if the cell has no layers, so a wrong position fails the test
    // instead of giving a number.
    static int LayersAt(BoardCoord position) { return dynamic_cast<LayeredBoardPiece&>(Cell(position)).NumLayers(); }
};

TEST_F(SpecialTilesTest, EveryCombinationCostsOneMoveAndClearsItsShape) {
    struct Case {
        const char* moved;
        const char* other;
        BoardRows gone;
        int score;
    };
    // Shapes are centred on (3,3), the cell swapped onto, except that two bombs each clear five by
    // five around their own cell. The cross has 13 cells: 11 ordinary tiles score, the two merging
    // ones do not, and the cross itself adds one, which makes 12.
    const BoardRows cross{"...x...", "...x...", "...x...", "xxxxxxx", "...x...", "...x...", "...x..."};
    const BoardRows wideCross{"..xxx..", "..xxx..", "xxxxxxx", "xxxxxxx", "xxxxxxx", "..xxx..", "..xxx.."};
    const BoardRows twoBlasts{".......", "xxxxxx.", "xxxxxx.", "xxxxxx.", "xxxxxx.", "xxxxxx.", "......."};
    const BoardRows oranges{"...x...", ".x.....", ".....x.", "..xx...", ".x.....", ".....x.", "...x..."};
    const BoardRows everything(7, "xxxxxxx");
    // The tiles that merge give no points; the cross, the time bombs and the colour bombs do.
    const Case cases[] = {
        {"G-", "O|", cross, 12 * 60},     {"G-", "O-", cross, 12 * 60},     {"G|", "O|", cross, 12 * 60},
        {"G-", "O*", wideCross, 32 * 60}, {"G*", "O|", wideCross, 32 * 60}, {"G*", "O*", twoBlasts, 32 * 60},
        {"@", "O", oranges, 8 * 60},      {"O", "@", oranges, 8 * 60},      {"@", "@", everything, 49 * 60},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} onto {}", test.moved, test.other));
        StartWithPair(test.moved, test.other);
        PinTiles();
        const TileList before = Logic().Board().Tiles();
        Swap({3, 2}, {3, 3});
        EXPECT_EQ(Gone(before), test.gone);
        EXPECT_EQ(movesSpent, 1);
        EXPECT_EQ(Score(), test.score);
        EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
    }
}

TEST_F(SpecialTilesTest, AColourBombTurnsItsPartnersColourIntoBombsThatLeaveNoTimeBombs) {
    struct Case {
        const char* row;
        const char* after;
        int score;
    };
    // The blasts reach one cell to each side. In the first row the bomb moves to column 1 and
    // clears 0 to 2, and the O at column 6 clears 5 to 7, six tiles in all. In the second the bomb
    // ends at column 0, where the edge cuts its blast to two cells.
    const Case cases[] = {{"O* @ R G B R O P Y", ". . . G B . . . Y", 6 * 60},
                          {"@ O* R G B R O P Y", ". . R G B . . . Y", 5 * 60}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row);
        Start({test.row});
        const int& blasts = CountOf(BombTile::OnTriggerBombTileFreeze);
        Swap({0, 1}, {0, 0});
        EXPECT_EQ(Picture(), BoardRows{test.after});
        EXPECT_EQ(blasts, 2);
        EXPECT_EQ(movesSpent, 1);
        EXPECT_EQ(Score(), test.score);
    }
}

TEST_F(SpecialTilesTest, AColourBombTurnsItsPartnersColourIntoLinesThatAllFire) {
    for (const auto& [moved, other] : {std::pair{"@", "O-"}, {"O|", "@"}}) {
        SCOPED_TRACE(fmt::format("{} onto {}", moved, other));
        StartWithPair(moved, other);
        PinTiles();
        std::set<BoardCoord> swept{{3, 2}, {3, 3}};
        int firings = 0;
        DirectionalDestroyTile::OnTriggerDirectional.Subscribe(&Logic(), [&](DirectionalDestroyTile& line) {
            const BoardCoord at = line.BoardPiece()->BoardPosition();
            const bool isRow = Ref(line).Is<RowDestroyTile>();
            for (int step = 0; step < 7; ++step)
                swept.insert(isRow ? BoardCoord{at.row, step} : BoardCoord{step, at.col});
            ++firings;
        });
        Swap({3, 2}, {3, 3});
        EXPECT_EQ(firings, 7);
        for (const Ref<Match3BoardPiece>& cell : Logic().Board().Cells()) {
            // The two values must differ, so a swept cell has to be empty and any other cell must
            // still have its tile.
            EXPECT_NE(cell->HasTile(), swept.contains(cell->BoardPosition())) << cell->BoardPosition().Label();
        }
        EXPECT_EQ(movesSpent, 1);
        EXPECT_EQ(Score(), 60 * std::ssize(swept));
    }
}

TEST_F(SpecialTilesTest, ALineCrossesTheWidestBoardAndSetsOffWhatItHits) {
    // The row line clears 11 tiles and sets off the column line at the far end, which adds the O
    // below it. That makes 12 of 22 tiles, so 10 remain.
    Start({"R- G B R G B R G B R G|", "Y O P Y O P Y O P Y O"});
    Hit({0, 0});
    EXPECT_EQ(Logic().Board().Tiles().size(), 10u);
    EXPECT_EQ(Score(), 12 * 60);
}

TEST_F(SpecialTilesTest, ALineWithNowhereToGoStillResolves) {
    Start({"G", "R-"});
    Hit({1, 0});
    EXPECT_EQ(Picture(), (BoardRows{".", "G"}));
    EXPECT_EQ(Score(), 60);
}

TEST_F(SpecialTilesTest, UnderAPlainTileALineTakesTwoLayersAndABlastOne) {
    Start({"R- 130703 131500"});
    Hit({0, 0});
    EXPECT_EQ(LayersAt({0, 1}), 1);
    EXPECT_EQ(LayersAt({0, 2}), 2);

    Start({"131500 R* 130703"});
    // A time bomb would go off later and could take a further layer, which would hide what the
    // first blast does.
    TileAt({0, 1}).As<BombTile>()->spawnTimeBomb = false;
    Hit({0, 1});
    EXPECT_EQ(LayersAt({0, 0}), 2);
    EXPECT_EQ(LayersAt({0, 2}), 2);
}

TEST_F(SpecialTilesTest, ASpecialTileWithoutAColourStillFires) {
    const struct {
        BoardRows rows;
        BoardCoord special;
        BoardRows after;
        int score;
    } cases[] = {
        {{"R 1008 G"}, {0, 1}, {". . ."}, 3 * 60},
        {{"R", "1108", "G"}, {1, 0}, {".", ".", "."}, 3 * 60},
        {{"R 1208 G"}, {0, 1}, {". . ."}, 4 * 60},  // with the time bomb that it leaves
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.rows.front());
        Start(each.rows);
        ASSERT_EQ(TileAt(each.special)->TileColor(), TileColorType::None);
        Hit(each.special);
        EXPECT_EQ(Picture(), each.after);
        EXPECT_EQ(Score(), each.score);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(SpecialTilesTest, ATimeBombKeepsTheTurnOpenUntilItHasGoneOff) {
    Start({"G R* B Y"});
    const int& turnsEnded = CountOf(Match3BoardGameLogic::OnStableBoard);
    // The tile is destroyed directly so that the board can be looked at while the time bomb is
    // still waiting. Its neighbours G and B are gone by then, but the turn must not have ended.
    TileAt({0, 1})->Destroy();
    Logic().UnsettleBoard();
    Wait(2.8f);
    EXPECT_EQ(Picture(), BoardRows{". R:TimeBombTile . Y"});
    EXPECT_EQ(turnsEnded, 0);
    Settle();
    EXPECT_EQ(Picture(), BoardRows{". . . Y"});
}

TEST_F(SpecialTilesTest, AColourBombRefusesAnIndestructiblePartnerAndPicksAColourWhenHit) {
    Start({"@ R G R"});
    TileAt({0, 1})->isDestructible = false;
    Swap({0, 0}, {0, 1});
    EXPECT_EQ(Picture(), BoardRows{"@ R G R"});
    EXPECT_EQ(movesSpent, 0);

    // Blue is the one colour on this board, so whichever way the bomb picks, the result is the
    // same.
    Start({"@ B . B"});
    Hit({0, 0});
    EXPECT_EQ(Picture(), BoardRows{". . . ."});
}

TEST_F(SpecialTilesTest, ATileHitInMidSwapDoesNotHangItsCombination) {
    const char* specials[] = {"G-", "O*", "@"};
    for (const char* moved : specials) {
        for (const char* other : specials) {
            for (const int hitColumn : {2, 3}) {
                SCOPED_TRACE(fmt::format("{} onto {}, hit in column {}", moved, other, hitColumn));
                StartWithPair(moved, other);
                ASSERT_TRUE(BeginSwap({3, 2}, {3, 3}));
                Step(2);
                // Both cells of the swap are hit in turn, so the tile lost is once the moved one
                // and once its partner. What gets cleared is left open; nothing may be left
                // hanging.
                Hit({3, hitColumn});
                EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
            }
        }
    }
}

// Each tile's turn comes from the sweep's start, so frames of 1/30 s do not stretch the pace to one tile per three.
TEST_F(SpecialTilesTest, TwoColourBombsSweepTheBoardAtOneTileEverySeventyFiveMilliseconds) {
    constexpr double perTile = 0.075;
    StartWithPair("@", "@");
    PinTiles();
    TileList targets;
    for (const Ref<NormalTile>& tile : Logic().Board().Tiles()) {
        if (!tile.Is<ColorBombTile>()) targets.push_back(tile);
    }
    // Minus one marks a tile whose turn has not come. A turn is noted on the first frame where the
    // tile is gone or can no longer be moved by the user.
    std::vector<double> turns(targets.size(), -1);
    ASSERT_TRUE(BeginSwap({3, 2}, {3, 3}));
    for (int frame = 0; frame < 300 && std::ranges::count(turns, -1) > 0; ++frame) {
        Step();
        for (std::size_t index = 0; index < targets.size(); ++index) {
            if (turns[index] < 0 && (!targets[index] || !targets[index]->isUserMoveable)) turns[index] = Time::Now();
        }
    }
    std::ranges::sort(turns);
    ASSERT_GE(turns.front(), 0) << "every tile had its turn";
    for (std::size_t k = 0; k < turns.size(); ++k) {
        // Sorting has put the turns in sweep order, so tile k is due k times 0.075 seconds after
        // the first. Tile 1 is due at 0.075 and seen on the frame at 0.1, which is 0.025 late and
        // under one frame. Waiting three whole frames per tile would put tile 2 at 0.2 instead of
        // 0.15 and fail.
        const double late = turns[k] - turns.front() - k * perTile;
        EXPECT_GE(late, -1e-4) << "tile " << k;
        EXPECT_LT(late, frameSeconds + 1e-4) << "tile " << k;
    }
    Settle();
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

}  // namespace

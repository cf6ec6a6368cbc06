/*
 * Checks how tiles fall, slide, pause and leave their cells by drawing a small board as text,
 * disturbing it and comparing the picture that results. Coordinates are row first, then column,
 * with row 0 at the top, so a fall raises the row number. Start brings a drawn board to rest, Hit
 * removes a tile and lets the others fall, and Step runs single frames for tests that look at a
 * fall part-way. Locks, blocks and tile references belong to the running board, so they are taken
 * after it is built.
 */
#include "board/turn/Holds.h"
#include "data/ConfigManager.h"
#include "support/board/BoardTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using GravityTest = BoardTest;

TEST_F(GravityTest, TilesFallStraightAndSlideOnlyWhereNothingCanComeFromAbove) {
    const struct {
        const char* what;
        // One string per row. A dot is an empty cell, X a closed cell and an underscore a hole
        // that tiles pass through.
        BoardRows before;
        // In the case of the tile that will fall there itself, B drops from [0,1] to [1,1], so R
        // stays above G instead of sliding into that same cell.
        BoardRows after;
    } cases[] = {
        {"a column keeps its order", {"R", "G", ".", "B", "."}, {".", ".", "R", "G", "B"}},
        {"through an open hole", {"R", "_", "_", "."}, {".", "_", "_", "R"}},
        {"not through a closed one", {"R", "X", "."}, {"R", "X", "."}},
        {"round a closed one", {"R X", "G ."}, {". X", "G R"}},
        {"to the left first", {"X R X", ". G ."}, {"X . X", "R G ."}},
        {"not past a tile that will fall there itself", {"R B", "G ."}, {"R .", "G B"}},
        {"down a staircase", {"R X X", "X . X", "X X ."}, {". X X", "X . X", "X X R"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Start(each.before);
        EXPECT_EQ(Picture(), each.after);
        EXPECT_THAT(FindLooseEnds(), IsEmpty());
    }
}

TEST_F(GravityTest, ALockKeepsATileInItsCellAndABlockKeepsItOut) {
    Start({"R", "G", "B", "Y"});
    CellLock lock(Cell({0, 0}));
    CellBlock block(Cell({3, 0}));
    // Y and then G are removed. B may not enter the blocked row 3 and R may not leave the locked
    // row 0, so both gaps stay open.
    Hit({3, 0});
    Hit({1, 0});
    EXPECT_THAT(Picture(), ElementsAre("R", ".", "B", "."));
    lock.Release();
    block.Release();
    // The released tiles start to fall in the next frame, so one frame is run before waiting for
    // the board to come to rest. R then drops from row 0 to row 2 and B from row 2 to row 3.
    Step();
    Settle();
    EXPECT_THAT(Picture(), ElementsAre(".", ".", "R", "B"));
}

TEST_F(GravityTest, ATileAtRestStartsToFallInTheFrameAfterItsWayOpensWhateverOpensIt) {
    // Ends the object itself, so the cell is vacated without the destroy effect that Destroy()
    // waits for.
    const auto endTileBelow = [&] { TileAt({1, 0})->Object().DestroyNow(); };
    const struct {
        const char* what;
        // Runs first and makes a gap that the tile still cannot enter, or does nothing where
        // opening the way is a single act.
        std::function<void()> close;
        std::function<void()> open;
        // B stays in row 2, so a tile that loses G beneath it comes to rest in row 1. The one that
        // is merely lifted returns to row 0.
        int restsInRow;
    } cases[] = {
        {"the tile below ends at once", [] {}, endTileBelow, 1},
        {"the cell below is unblocked",
         [&] {
             Cell({1, 0}).SetBlockCount(1);
             endTileBelow();
         },
         [&] {
             Cell({1, 0}).SetBlockCount(0);
         },
         1},
        {"its cell is unlocked",
         [&] {
             Cell({0, 0}).SetLockCount(1);
             endTileBelow();
         },
         [&] {
             Cell({0, 0}).SetLockCount(0);
         },
         1},
        {"it is put off its cell", [] {},
         [&] {
             TileAt({0, 0})->SetLocalPosition(Cell({0, 0}).LocalPosition() + Axis::up);
         },
         0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Start({"R", "G", "B"});
        const Ref<NormalTile> tile = TileAt({0, 0});
        each.close();
        // Three frames without movement show that the tile was at rest, so the movement seen below
        // must come from open().
        Step(3);
        ASSERT_FALSE(tile->IsMoving());
        each.open();
        Step();
        EXPECT_TRUE(tile->IsMoving());
        Settle();
        EXPECT_EQ(tile->BoardPiece(), &Cell({each.restsInRow, 0}));
        EXPECT_EQ(tile->LocalPosition(), Cell({each.restsInRow, 0}).LocalPosition());
    }
}

TEST_F(GravityTest, ATileSlidesPastACellBesideItOnlyOnceThatCellIsCutOffFromAbove) {
    Start({"R Y", "G B"});
    // The lock holds Y above the gap that B leaves. Y could still drop in once released, so R must
    // not slide across.
    CellLock lock(Cell({0, 1}));
    Hit({1, 1});
    Settle();
    EXPECT_THAT(Picture(), ElementsAre("R Y", "G ."));
    // With Y gone and its cell still locked, nothing can reach [1,1] from above, and R slides
    // there from [0,0].
    Hit({0, 1});
    Settle();
    EXPECT_THAT(Picture(), ElementsAre(". .", "G R"));
    lock.Release();
    EXPECT_THAT(FindLooseEnds(), IsEmpty());
}

TEST_F(GravityTest, AFallAnnouncesItsStartItsBounceAndItsEndOnceWithTheCellWhereItCameToRest) {
    Start({"R", "G", "B"});
    std::vector<std::string> events;
    const auto record = [&](auto& event, const char* name) {
        event.Subscribe(this, [&events, name] { events.push_back(name); });
    };
    record(AbstractTile::OnTileMovingChanged, "moving");
    record(Match3Tile::OnGlobalTileStartedGravity, "start");
    record(AbstractTile::OnGlobalBoardPieceChanged, "cell");
    record(NormalTile::OnStartTileImpactBounce, "bounce");
    record(Match3Tile::OnGlobalTileFinishedGravity, "end");
    std::vector<std::string> restingPlaces;
    Match3Tile::OnGlobalTileFinishedGravity.Subscribe(
        this, [&](NormalTile&, Match3BoardPiece& cell) { restingPlaces.push_back(cell.BoardPosition().Label()); });
    // Both tiles below R go, so it falls two rows in one fall: the cell changes twice, to row 1
    // and to row 2, while start, bounce and end come once.
    TileAt({1, 0})->Destroy();
    Hit({2, 0});
    EXPECT_THAT(events, ElementsAre("moving", "start", "cell", "cell", "bounce", "moving", "end"));
    EXPECT_THAT(restingPlaces, ElementsAre("[2,0]"));

    // The bounce must leave the tile's model at its default scale and position, or it would stay
    // deformed at rest.
    const NormalTile& tile = *TileAt({2, 0});
    EXPECT_TRUE(Approximately(tile.tileModelTransform->LocalScale(), tile.defaultModelLocalScale));
    EXPECT_TRUE(Approximately(tile.tileModelTransform->LocalPosition(), tile.tileModelLocalPos));
}

TEST_F(GravityTest, HoweverGravityIsPausedATileFallsAtItsOwnPaceAndCountsAsMoving) {
    // Counts the frames of the fall, leaving out the paused ones. R and G settle in rows 4 and 5,
    // so the blue tile spawned at the top lands in row 3.
    const auto framesToLand = [&](int pauseAt, int pausedFrames, bool clearsMark) {
        Start({"R", "G", ".", ".", ".", "."}, {});
        const Ref<NormalTile> tile =
            Factory().SpawnSpecificTileAt({0, 0}, TileSpawnType::NormalTile, TileColorType::Blue);
        int frames = 0;
        // The first pass runs whether or not the new tile is marked as moving yet.
        for (; frames == 0 || tile->IsMoving(); ++frames) {
            if (frames == pauseAt) {
                tile->SetGravityUpdateEnabled(false);
                // If the mark stayed cleared after the pause, the loop would end early and the
                // count would come out too low.
                if (clearsMark) tile->SetIsMoving(false);
                Step(pausedFrames);
                tile->SetGravityUpdateEnabled(true);
            }
            Step();
        }
        EXPECT_EQ(tile->LocalPosition(), Cell({3, 0}).LocalPosition());
        return frames;
    };
    // No frame has the number -1, so this run is not paused and serves as the measure for the
    // twelve others.
    const int undisturbed = framesToLand(-1, 0, false);
    for (const int pauseAt : {0, 1, 4}) {
        for (const int pausedFrames : {0, 3}) {
            EXPECT_EQ(framesToLand(pauseAt, pausedFrames, false), undisturbed);
            EXPECT_EQ(framesToLand(pauseAt, pausedFrames, true), undisturbed);
        }
    }
}

TEST_F(GravityTest, TheGeneralTableSetsGravityAndAMissingRowKeepsItsDefault) {
    // The table is filled before the level is loaded. It gives the acceleration but not the
    // maximum, which is reported as missing and leaves maxVel at 26.
    ConfigManager::General().Init(R"({"rows": [{"id": "TILE_ACCELERATION", "value": "12"}]})", {"id"}, "");
    LoadLevel(MakeLevel({"R", "."}));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("TILE_MAX_ACCELERATION")));
    BuildBoard();
    Logic().StartGame();
    Wait(0.5f);
    EXPECT_THAT(Picture(), ElementsAre(".", "R"));
    EXPECT_EQ(TileAt({1, 0})->accel, 12);
    EXPECT_EQ(TileAt({1, 0})->maxVel, 26);
}

TEST_F(GravityTest, ADestroyedTileKeepsItsCellAndItsPointsUntilItsEffectHasPlayed) {
    Start({"R", "G"});
    const Ref<NormalTile> tile = TileAt({1, 0});
    tile->Destroy();
    Step(2);
    EXPECT_EQ(TileAt({1, 0}), tile);
    EXPECT_EQ(Score(), 0);
    Settle();
    // The reference turns false once its object is gone, so this checks that the tile itself was
    // destroyed and not just taken off the board.
    EXPECT_FALSE(tile);
    EXPECT_EQ(Score(), 60);
    EXPECT_EQ(Factory().NumSpawnedTiles(TileSpawnType::NormalTile), 1);
}

TEST_F(GravityTest, ATileWithoutADestroyEffectIsReportedAndGoesAtOnce) {
    Start({"R", "G"});
    TileAt({1, 0})->destroyEffectTemplate = nullptr;
    Hit({1, 0});
    EXPECT_THAT(Picture(), ElementsAre(".", "R"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no destroy effect")));
}

}  // namespace

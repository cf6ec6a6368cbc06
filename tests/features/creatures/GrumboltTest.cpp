#include "board/goals/WinConditionList.h"
#include "board/moves/PossibleMatchesController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "features/covers/snow/SnowTile.h"
#include "features/creatures/grumbolt/GrumboltEffect.h"
#include "features/creatures/grumbolt/GrumboltTile.h"
#include "features/creatures/grumbolt/GrumboltTileSpawnController.h"
#include "features/creatures/grumbolt/WinDestroyTilesGrumbolt.h"
#include "support/board/BoardTest.h"

namespace {

class Grumbolts : public BoardTest {
protected:
    static int SnowTiles() {
        int snow = 0;
        for (const Ref<NormalTile>& tile : Logic().Board().Tiles()) snow += tile.Is<SnowTile>() ? 1 : 0;
        return snow;
    }
    static Ref<GrumboltTileSpawnController> Controller() { return GrumboltTileSpawnController::Instance(); }
    static int Queued() { return Logic().NumInImmediateSpawnList(TileSpawnType::GrumboltTile); }
};

// No run on the board; the swap of (2,1) and (3,1) makes one in row 3, whose last tile stands above (4,2).
const BoardRows grumboltField{"B Y P G O", "Y P G O B", "P R B Y G", "R G R B Y", "G B Y P O"};

TEST_F(Grumbolts, MatchesAndHitsWearItDownAndTheLastBreaksItIntoSnowOverTheBoard) {
    Start(grumboltField,
          {.refills = true,
           .win = "Grumbolts(2)",
           .lose = "Moves(9)",
           .specials = "GrumboltTileSpawnController(1);Tile(4,2,GrumboltTile,None);Spawnable(GrumboltTile,None)"});
    const Ref<GrumboltTile> grumbolt = TileAt({4, 2}).As<GrumboltTile>();
    ASSERT_TRUE(grumbolt);
    ASSERT_EQ(grumbolt->HP(), 2);
    const int& firstHits = CountOf(GrumboltTile::OnGrumboltTileHit1);
    const int& lastHits = CountOf(GrumboltTile::OnGrumboltTileHit2);
    const Ref<GrumboltEffect> effect = GrumboltEffect::Instance();
    ASSERT_TRUE(effect);
    const int& snowfalls = CountOf(effect->OnEffectStarted);
    const int& snowfallsDone = CountOf(effect->OnEffectFinished);

    Swap({2, 1}, {3, 1});
    EXPECT_EQ(grumbolt->HP(), 1);
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(lastHits, 0);

    // The last hit counts it at once, and its snow follows once its clip has played.
    const int before = SnowTiles();
    grumbolt->Destroy();
    EXPECT_EQ(lastHits, 1);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");
    EXPECT_EQ(snowfalls, 0);
    EXPECT_TRUE(grumbolt);
    Logic().UnsettleBoard();
    ASSERT_TRUE(StepUntil([&] { return snowfalls == 1; }, 3));
    EXPECT_FALSE(grumbolt);
    EXPECT_FALSE(IsSettled());
    Settle();
    // The board is free once the snow has fallen; the great Grumbolt leaves a moment later.
    ASSERT_TRUE(StepUntil([&] { return snowfallsDone == 1; }, 3));
    EXPECT_FALSE(effect->IsRunning());
    EXPECT_GT(SnowTiles(), before);
    EXPECT_LE(SnowTiles() - before, effect->maxSnowPerEffect);
    EXPECT_EQ(Logic().UnstableLock(), 0);
    EXPECT_EQ(PossibleMatchesController::Instance()->EnabledCount(), 1);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
    // One is still wanted: the controller has sent for it.
    EXPECT_EQ(Controller()->GrumboltTilesOnBoard() + Queued(), 1);
}

TEST_F(Grumbolts, AnExitLetsItOutOnceForItsPointsWithNoSnow) {
    Start({"B Y P", "Y P G", "P R B"}, {.spawners = {"# # #", "0 0 0", "0 D 0"},
                                        .win = "Grumbolts(1)",
                                        .lose = "Moves(9)",
                                        .specials = "GrumboltTileSpawnController(1);Tile(1,1,GrumboltTile,None)"});
    const Ref<GrumboltTile> grumbolt = TileAt({1, 1}).As<GrumboltTile>();
    const int& drops = CountOf(GrumboltTile::OnGrumboltTileBeginDrop);
    const int& gone = CountOf(GrumboltTile::OnGrumboltTileDestroyed);
    const int& snowfalls = CountOf(GrumboltEffect::Instance()->OnEffectStarted);
    const int score = Score();
    Hit({2, 1});  // it falls onto the exit
    ASSERT_TRUE(StepUntil([&] { return !grumbolt; }, 3));
    Settle();
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(snowfalls, 0);
    EXPECT_GE(Score() - score, 5000);
    EXPECT_LT(Score() - score, 2 * 5000);
    EXPECT_TRUE(Logic().LevelWon());

    // Swapped onto the exit by a swap that makes a run, it leaves the same way, once.
    Start({"B Y P", "R G R", "P R B"}, {.spawners = {"# # #", "0 0 0", "0 D 0"},
                                        .lose = "Moves(9)",
                                        .specials = "GrumboltTileSpawnController(1);Tile(1,1,GrumboltTile,None)"});
    const Ref<GrumboltTile> swapped = TileAt({1, 1}).As<GrumboltTile>();
    const int& swappedDrops = CountOf(GrumboltTile::OnGrumboltTileBeginDrop);
    const int& swappedSnowfalls = CountOf(GrumboltEffect::Instance()->OnEffectStarted);
    Swap({1, 1}, {2, 1});
    ASSERT_TRUE(StepUntil([&] { return !swapped; }, 3));
    Settle();
    EXPECT_EQ(swappedDrops, 1);
    EXPECT_EQ(swappedSnowfalls, 0);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Grumbolts, ADropStartsOnceAndABrokenOneNeverLeavesByTheExit) {
    const BoardSetup setup{.lose = "Moves(9)",
                           .specials = "GrumboltTileSpawnController(1);Tile(1,1,GrumboltTile,None)"};
    Start({"B Y P", "Y P G", "P R B"}, setup);
    const int& drops = CountOf(GrumboltTile::OnGrumboltTileBeginDrop);
    const int& gone = CountOf(GrumboltTile::OnGrumboltTileDestroyed);
    // An exit reports a tile each time it changes: a second report while it leaves must not start it again.
    Ref<GrumboltTile> grumbolt = TileAt({1, 1}).As<GrumboltTile>();
    grumbolt->StartRoutine(grumbolt->Drop());
    grumbolt->StartRoutine(grumbolt->Drop());
    Logic().UnsettleBoard();
    Settle();
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(grumbolt);

    // One broken while its drop waits stays for its clip and brings its snow.
    Start({"B Y P", "Y P G", "P R B"}, setup);
    grumbolt = TileAt({1, 1}).As<GrumboltTile>();
    const int& snowfalls = CountOf(GrumboltEffect::Instance()->OnEffectStarted);
    grumbolt->SetIsMoving(true);
    grumbolt->StartRoutine(grumbolt->Drop());
    grumbolt->SetHP(1);
    grumbolt->Destroy();
    grumbolt->SetIsMoving(false);
    Logic().UnsettleBoard();
    Settle();
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(snowfalls, 1);
    EXPECT_FALSE(grumbolt);
    EXPECT_EQ(Logic().UnstableLock(), 0);
}

TEST_F(Grumbolts, TheControllerKeepsToItsCapAndToWhatTheGoalStillWants) {
    Start(grumboltField, {.win = "Grumbolts(3)",
                          .lose = "Moves(9)",
                          .specials = "GrumboltTileSpawnController(2);Tile(4,2,GrumboltTile,None)"});
    ASSERT_EQ(Controller()->GrumboltTilesOnBoard(), 1);
    Controller()->HandleOnNewMove();
    EXPECT_EQ(Queued(), 1);
    // One on the board and one queued reach the cap of two.
    Controller()->HandleOnNewMove();
    EXPECT_EQ(Queued(), 1);

    // With two of three done, the one on the board is all that the goal still wants, whatever the cap.
    Start(grumboltField, {.win = "Grumbolts(3)",
                          .lose = "Moves(9)",
                          .specials = "GrumboltTileSpawnController(3);Tile(4,2,GrumboltTile,None)"});
    Logic().winConditions->Get<WinDestroyTilesGrumbolt>()->destroyTiles.front().current = 2;
    Controller()->HandleOnNewMove();
    EXPECT_EQ(Queued(), 0);
}

TEST_F(Grumbolts, TheSnowfallSharesItsUnitsBetweenNewSnowAndThickerSnow) {
    // Ten snow tiles and thirty plain ones: with the bias of 7, floor(70 / 160 * 10) = 4 units thicken snow.
    Start({"201 R G B Y P R G", "201 G B Y P R G B", "201 B Y P R G B Y", "201 Y P R G B Y P",
           "201 201 201 201 201 201 G B"},
          {.lose = "Moves(9)", .specials = "GrumboltTileSpawnController(1)"});
    const Ref<GrumboltEffect> effect = GrumboltEffect::Instance();
    // The plan is drawn anew each time; each must keep to the shares.
    for (int draw = 0; draw < 6; ++draw) {
        effect->RefreshTileCounts();
        EXPECT_EQ(effect->snowCount, 70);
        EXPECT_EQ(effect->normalCount, 90);
        effect->RefreshSnowPerColumnList();
        int added = 0, fresh = 0;
        for (size_t column = 0; column < effect->newSnowPerColumnList.size(); ++column) {
            added += effect->addSnowPerColumnList[column];
            fresh += effect->newSnowPerColumnList[column];
            EXPECT_LE(effect->addSnowPerColumnList[column] + effect->newSnowPerColumnList[column],
                      effect->maxSnowPerColumn);
            // Only the columns with snow have snow to thicken.
            if (column >= 6) {
                EXPECT_EQ(effect->addSnowPerColumnList[column], 0);
            }
        }
        EXPECT_EQ(added, 4);
        EXPECT_EQ(fresh, 6);
    }

    // What a column cannot place goes to the next one served, to its left, and from column 0 nowhere.
    std::vector<int> plan{1, 2, 5};
    GrumboltEffect::HandLeftoversOn(plan, 2, 1, 3);
    EXPECT_EQ(plan, (std::vector<int>{1, 4, 5}));
    GrumboltEffect::HandLeftoversOn(plan, 0, -1, 0);
    EXPECT_EQ(plan, (std::vector<int>{1, 4, 5}));
}

TEST_F(Grumbolts, ASecondSnowfallWhileOneRunsIsIgnoredAndOneWithoutItsCharacterEndsAtOnce) {
    Start(grumboltField, {.lose = "Moves(9)", .specials = "GrumboltTileSpawnController(1)"});
    const Ref<GrumboltEffect> effect = GrumboltEffect::Instance();
    const int& started = CountOf(effect->OnEffectStarted);
    const int& finished = CountOf(effect->OnEffectFinished);
    effect->StartEffect();
    effect->StartEffect();
    Settle();
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }, 3));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(SnowTiles(), effect->maxSnowPerEffect);

    effect->animIntro.clear();
    effect->StartEffect();
    Settle();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(effect->IsRunning());
    EXPECT_EQ(Logic().UnstableLock(), 0);
    EXPECT_EQ(PossibleMatchesController::Instance()->EnabledCount(), 1);
}

}  // namespace

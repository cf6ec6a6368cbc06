/*
 * Checks gift boxes, which have three locks: a match beside a box or a hit on it opens one, and
 * after the last the box bursts and throws new tiles onto the cells around it. A
 * GiftBoxSpawnController, where the level has one, decides what is thrown and queues further boxes
 * after moves and bursts, within its limits. The tests count throws, boxes waiting in the spawn
 * list and marked cells, which must be back to none once a burst is over. The last one covers
 * presents, which hide a tile and open into a reward.
 */
#include "board/goals/WinConditionList.h"
#include "board/special_tiles/BombTile.h"
#include "board/special_tiles/ColorBombTile.h"
#include "board/special_tiles/DirectionalDestroyTile.h"
#include "features/covers/snow/SnowTile.h"
#include "features/kit/WinDestroyTilesDrop.h"
#include "features/objects/gift_box/GiftBoxSpawnController.h"
#include "features/objects/gift_box/GiftBoxTile.h"
#include "features/objects/gift_box/GiftTile.h"
#include "support/board/BoardTest.h"

namespace {

using GiftBoxes = BoardTest;

Ref<GiftBoxTile> Box(BoardCoord position) { return BoardRig::TileAt(position).As<GiftBoxTile>(); }
int NumQueuedBoxes() { return BoardRig::Logic().NumInImmediateSpawnList(TileSpawnType::GiftBoxTile); }
// A cell is marked while a throw is meant for it, so any count above 0 after a burst is a target
// that was not released.
int NumMarked() {
    return static_cast<int>(
        std::ranges::count_if(BoardRig::Logic().Board().Cells(), [](const auto& cell) { return cell->markedTile; }));
}

// Writes the controller's text with the box cap before the limiter and the thrown kinds last,
// unlike the order of the parameters. GiftBoxesController(1, 1, "2") gives
// GiftBoxSpawnController(1,1,3,None,1,2): one throw, at most three boxes, no limiter, a limit of
// 1, and 2 as the thing thrown.
std::string GiftBoxesController(int least, int most, std::string_view thrown, int boxes = 3,
                                std::string_view limiter = "None", int limit = 1) {
    return fmt::format("GiftBoxSpawnController({},{},{},{},{},{})", least, most, boxes, limiter, limit, thrown);
}

TEST_F(GiftBoxes, EachMatchBesideOpensALockAndTheLastThrowsTilesAroundIt) {
    // The box stands at (1,1); a run of blues below it opens the first lock.
    Start({"Y G O P", "G 1 G Y", "B R B O", "O B R R"},
          {.specials = GiftBoxesController(2, 2, "1002") + ";Tile(1,1,GiftBoxTile,None)"});
    const Ref<GiftBoxTile> box = Box({1, 1});
    ASSERT_TRUE(box);
    EXPECT_EQ(GiftBoxSpawnController::Instance()->CurrentGiftBoxesOnBoard(), 1);
    const int& opened = CountOf(GiftBoxTile::OnGlobalGiftBoxTileOpening);
    const int& throws = CountOf(GiftBoxTile::OnGlobalTileSpawned);

    // The blue comes up to (2,1) and row 2 gets three blues, the middle one right below the box.
    // The reds in row 3 clear as well but do not touch the box, so one lock opens and not two.
    Swap({2, 1}, {3, 1});
    EXPECT_EQ(NumQueuedBoxes(), 1) << "a move queues one while the board has room";
    EXPECT_EQ(box->HP(), 2);
    EXPECT_FALSE(box->locks[0]->IsEnabled());
    EXPECT_TRUE(box->locks[1]->IsEnabled());
    // The box drops when the cells below it clear, so its position is asked for instead of reusing
    // (1,1).
    Hit(box->BoardPiece()->BoardPosition());
    EXPECT_EQ(box->HP(), 1);
    EXPECT_EQ(opened, 0);

    Hit(box->BoardPiece()->BoardPosition());
    EXPECT_FALSE(box);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(throws, 2);
    const BoardRows picture = Picture();
    const int rowDestroyers = static_cast<int>(std::ranges::count_if(
        Logic().Board().Cells(), [](const auto& cell) { return cell->Tile().template Is<RowDestroyTile>(); }));
    EXPECT_EQ(rowDestroyers, 2) << ::Strings::Join(picture, "\n");
    EXPECT_EQ(NumMarked(), 0);
    EXPECT_EQ(GiftBoxSpawnController::Instance()->CurrentGiftBoxesOnBoard(), 0);
    // One was queued by the move and one by the burst, which makes 2, still under the cap of 3.
    EXPECT_EQ(NumQueuedBoxes(), 2) << "the burst queues the next";
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(GiftBoxes, TwoHitsInOneTurnOpenTwoLocksInTurnAndTheBoxBurstsAfterTheSecond) {
    Start({"R G B", "Y ? O", "B R G"}, {.specials = GiftBoxesController(1, 1, "2") + ";Tile(1,1,GiftBoxTile,None)"});
    const Ref<GiftBoxTile> box = Box({1, 1});
    Hit({1, 1});
    const int& opened = CountOf(GiftBoxTile::OnGlobalGiftBoxTileOpening);
    // The hit above left two locks. Both of these calls come before the next frame, so the second
    // arrives while the first is still waiting to be shown.
    box->Destroy();
    box->Destroy();
    // HP counts both hits at once, while the locks open one after the other, so 0 HP does not yet
    // mean that the box is gone.
    EXPECT_EQ(box->HP(), 0);
    Step();
    EXPECT_TRUE(box->IsOpening());
    EXPECT_TRUE(box->locks[1]->IsEnabled()) << "one lock at a time";
    EXPECT_EQ(opened, 0);
    Wait(0.35f);
    EXPECT_FALSE(box->locks[1]->IsEnabled());
    EXPECT_EQ(opened, 1) << "the last lock follows the one before";
    Settle();
    EXPECT_FALSE(box);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(GiftBoxes, FiveThrowsWithThreeFreeNeighboursFillTheOwnCellLastAndFindNoTargetForTheRest) {
    Start({"? G", "B R"}, {.specials = GiftBoxesController(5, 5, "6") + ";Tile(0,0,GiftBoxTile,None)"});
    const int& throws = CountOf(GiftBoxTile::OnGlobalTileSpawned);
    for (int hit = 0; hit < 3; ++hit) Hit({0, 0});
    // On this two-by-two board three throws go to the neighbours, the fourth to the box's own
    // cell, and the fifth has no target left. The event is raised for that one too, so it counts
    // attempts and not new tiles.
    EXPECT_EQ(throws, 5);
    EXPECT_EQ(Picture(), (BoardRows{"B B", "B B"}));
    EXPECT_EQ(NumMarked(), 0);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(GiftBoxes, ThrowsOfSnowThickenTheSnowBesideUpToFiveLayers) {
    Start({"501 ? 601", "R G B"}, {.specials = GiftBoxesController(2, 2, "201") + ";Tile(0,1,GiftBoxTile,None)"});
    // Boxes throw what the rule made last: after its first spawn of the level, snow.
    GiftBoxSpawnController::Instance()->spawnRule->SpawnNewTile(false)->Object().DestroyNow();
    const Ref<SnowTile> four = TileAt({0, 0}).As<SnowTile>();
    const Ref<SnowTile> five = TileAt({0, 2}).As<SnowTile>();
    for (int hit = 0; hit < 3; ++hit) Hit({0, 1});
    // Each side gets one layer: four becomes 5, and five stays at 5, the most that snow can have.
    EXPECT_EQ(four->NumLayers(), 5);
    EXPECT_EQ(five->NumLayers(), 5);
    EXPECT_EQ(NumMarked(), 0);
}

TEST_F(GiftBoxes, BoxesAreQueuedWithinTheirLimits) {
    const BoardRows rows{"R G B Y", "Y B G O", "G Y O B", "O R Y R"};
    // Three boxes fill the default cap, so nothing can be queued until one of them bursts.
    const std::string boxes = ";Tile(2,0,GiftBoxTile,None);Tile(2,1,GiftBoxTile,None);Tile(2,2,GiftBoxTile,None)";
    Start(rows, {.specials = GiftBoxesController(1, 1, "1") + boxes});
    GiftBoxSpawnController& controller = *GiftBoxSpawnController::Instance();
    controller.TryAddNewGiftBoxToSpawn();
    EXPECT_EQ(NumQueuedBoxes(), 0) << "three on the board";
    // Three hits open all the locks of the box at (2,0). Two boxes remain, which makes room for
    // exactly one in the queue.
    for (int hit = 0; hit < 3; ++hit) Hit({2, 0});
    EXPECT_EQ(NumQueuedBoxes(), 1);

    Start(rows, {.specials = GiftBoxesController(1, 1, "1", 3, "RowDestroyTile", 1)});
    GiftBoxSpawnController& limited = *GiftBoxSpawnController::Instance();
    // There is no row destroyer on the board yet, so the limiter stands at 0 of 1 and a box may be
    // queued.
    limited.TryAddNewGiftBoxToSpawn();
    EXPECT_EQ(NumQueuedBoxes(), 1);
    // This brings the limiter's kind to its limit of 1. The next call must then not only refuse a
    // new box but also take back the one waiting.
    Factory().SpawnSpecificTileAt({0, 0}, TileSpawnType::RowDestroyTile, TileColorType::Red);
    limited.TryAddNewGiftBoxToSpawn();
    EXPECT_EQ(NumQueuedBoxes(), 0) << "the limiter's kind has its most: queued boxes are withdrawn";
    EXPECT_EQ(limited.CurrentNumOfSpawnType(), 1);

    Start(rows, {.specials = GiftBoxesController(1, 1, "1", 3, "None", 0)});
    GiftBoxSpawnController::Instance()->TryAddNewGiftBoxToSpawn();
    EXPECT_EQ(NumQueuedBoxes(), 0) << "without a limiter the most still has to be above 0";
}

TEST_F(GiftBoxes, BoxesStopThrowingDropsOfAColourWhoseGoalIsMet) {
    Start({"R G B", "Y ? O", "B R G"},
          {.spawners = {"0 0 0", "0 0 0", "D 0 0"},
           .win = "Drop(1,9,9);Carrot(1);Coal(1)",
           .specials = GiftBoxesController(1, 1, "902|903|1") + ";Tile(1,1,GiftBoxTile,None)"});
    // Holding the pointer shows that the box and the controller work on one rule: the check below
    // is called on the box, and the entry disappears here.
    const std::shared_ptr<TileSpawnRule> rule = GiftBoxSpawnController::Instance()->spawnRule;
    ASSERT_EQ(rule->ruleEntries.size(), 3U);
    const Ref<WinDestroyTilesDrop> drops = Logic().winConditions->Get<WinDestroyTilesDrop>();
    ASSERT_TRUE(drops);
    // Filling the red counter by hand meets that part of the goal without playing for it; the
    // other drop colour stays open and keeps its entry.
    for (DestroyTilesPair& pair : drops->destroyTiles) {
        if (pair.type->TileColor() == TileColorType::Red) pair.current = pair.number;
    }
    Box({1, 1})->CheckUnneededSpawns();
    ASSERT_EQ(rule->ruleEntries.size(), 2U) << "the carrots are done";
    EXPECT_TRUE(std::ranges::none_of(rule->ruleEntries, [](const RuleEntry& entry) {
        return entry.spawnType == TileSpawnType::DropTile && entry.spawnColor == TileColorType::Red;
    }));
}

TEST_F(GiftBoxes, AThrowThatMakesNothingLeavesNoCellMarked) {
    // No controller: the box keeps its own rule, which has nothing to throw.
    Start({"R G B", "Y ? O", "B R G"}, {.specials = "Tile(1,1,GiftBoxTile,None)"});
    const int& throws = CountOf(GiftBoxTile::OnGlobalTileSpawned);
    for (int hit = 0; hit < 3; ++hit) Hit({1, 1});
    EXPECT_FALSE(TileAt({1, 1}).Is<GiftBoxTile>());
    // The throw still raises its event although no tile comes of it, so clearing the mark cannot
    // depend on a tile landing.
    EXPECT_GE(throws, 1);
    EXPECT_EQ(NumMarked(), 0);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(GiftBoxes, APresentCoversItsTileAndOpensIntoItsRewardOrElseAColourBomb) {
    Start({"R G B", "Y O P"});
    const Ref<NormalTile> covered = TileAt({0, 1});
    Ref<GiftTile> gift = Factory().SpawnSpecificTileAt<GiftTile>({0, 1});
    ASSERT_TRUE(gift);
    // The present has to be told which tile it covers and what it holds before time runs, since
    // the covered tile is removed during the spawn animation.
    gift->replacedTile = covered->Object();
    gift->nextType = TileSpawnType::BombTile;
    gift->nextColor = TileColorType::Yellow;
    const int& created = CountOf(GiftTile::OnGiftTileCreated);
    Wait(0.5f);
    EXPECT_FALSE(covered) << "removed during its spawn animation";
    EXPECT_EQ(created, 1);
    const int& gone = CountOf(GiftTile::OnGiftTileDestroyed);
    gift->DestroyGift();
    // Opening takes a moment, so the reward is looked for only after the present has gone from the
    // cell.
    Wait(0.6f);
    EXPECT_FALSE(gift);
    EXPECT_EQ(gone, 1);
    ASSERT_TRUE(TileAt({0, 1}).Is<BombTile>());
    EXPECT_EQ(TileAt({0, 1})->TileColor(), TileColorType::Yellow);

    // This present gets no reward type, which is the case that falls back to a colour bomb.
    gift = Factory().SpawnSpecificTileAt<GiftTile>({1, 1});
    Wait(0.5f);
    gift->DestroyGift();
    Wait(0.6f);
    EXPECT_TRUE(TileAt({1, 1}).Is<ColorBombTile>());
}

}  // namespace

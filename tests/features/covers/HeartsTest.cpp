/*
 * Melts, grows and spawns hearts, and reads the outcome from layer indexes, event counts and the
 * goal's progress. A heart starts at layer index 2, loses one for a match beside it or a hit, and
 * leaves for its goal at 0. Where a level has the spawn controller, a turn without a melt adds a
 * layer, up to index 3, and new hearts may appear on marked cells. Both happen after the board has
 * settled, so those tests swap, call TakeTheirTurn and then check. The controller's fields are set
 * after Start, once the level has its controller.
 */
#include "board/goals/WinConditionList.h"
#include "engine/render/Sprite.h"
#include "engine/world/Scenes.h"
#include "features/covers/hearts/BrimoraHeartSpawnController.h"
#include "features/covers/hearts/BrimoraHeartTile.h"
#include "support/board/BoardTest.h"

namespace {

constexpr std::string_view heartAtTopLeft = "Tile(0,0,BrimoraHeartTile,None)";

class Hearts : public BoardTest {
protected:
    // Empty if the cell holds another tile or none, so tests can check for absence; Layers does
    // not test for this and needs a heart there.
    static Ref<BrimoraHeartTile> HeartAt(BoardCoord position) { return TileAt(position).As<BrimoraHeartTile>(); }
    static std::string Progress() { return Logic().winConditions->GetNumberLeft(0); }
    static int Layers(BoardCoord position) { return HeartAt(position)->LayerIndex(); }
    /// The level's controller, made to spawn on every move once it may.
    static BrimoraHeartSpawnController& EagerController() {
        BrimoraHeartSpawnController& controller = *FindComponent<BrimoraHeartSpawnController>();
        controller.spawnProbability = 100;
        controller.movesSinceStartDelay = 0;
        controller.minCooldown = controller.maxCooldown = 0;
        return controller;
    }
    /// The hearts grow and spawn once the board has settled.
    void TakeTheirTurn() {
        Wait(1);
        Settle();
    }
};

TEST_F(Hearts, AMatchBesideAndAHitMeltTheSnowAndTheLastMeltSendsTheHeartToItsGoal) {
    Start({"? X B-", "R G R", "B R Y"}, {.win = "BrimoraHeart(1)", .specials = std::string(heartAtTopLeft)});
    EXPECT_EQ(Logic().winConditions->GetThumbnail(0)->Name(), "tile_brimoraheart0");
    EXPECT_EQ(Layers({0, 0}), 2);

    Swap({1, 1}, {2, 1});
    EXPECT_EQ(Layers({0, 0}), 1);
    EXPECT_EQ(HeartAt({0, 0})->Thumbnail()->Name(), "tile_brimoraheart1");

    Hit({0, 0});
    EXPECT_FALSE(TileAt({0, 0}));
    EXPECT_EQ(Progress(), "1 / 1");
    EXPECT_TRUE(Logic().LevelWon());
}

TEST_F(Hearts, HitsWhileTheLastMeltPlaysChangeNothingAndTheHeartCountsOnce) {
    Start({"? X B"}, {.win = "BrimoraHeart(2)", .specials = std::string(heartAtTopLeft)});
    // A live count that goes on rising as the event fires, so it is fetched before the first hit.
    const int& departures = CountOf(BrimoraHeartTile::OnTileBeginDestroy);
    const Ref<BrimoraHeartTile> heart = HeartAt({0, 0});
    heart->Destroy();
    heart->Destroy();
    // The two hits above bring the index from 2 to 0, yet the heart lives on while the melt plays.
    // The loop ends early once the Ref goes empty.
    for (int frame = 0; frame < 40 && heart; ++frame) {
        heart->Destroy();
        Step();
    }
    Settle();
    EXPECT_FALSE(heart);
    EXPECT_EQ(departures, 1);
    EXPECT_EQ(Progress(), "1 / 2");
    EXPECT_FALSE(Logic().IsGameOver());
}

TEST_F(Hearts, TwoMatchesOnTwoSidesInOneBatchTakeTwoLayersAndTheHeartLeavesOnce) {
    Start({"? B G G", "B G B Y", "P Y R P"}, {.win = "BrimoraHeart(2)", .specials = std::string(heartAtTopLeft)});
    const int& melts = CountOf(BrimoraHeartTile::OnLayerBeginRemove);
    const int& departures = CountOf(BrimoraHeartTile::OnTileBeginDestroy);
    // Greens along the top row, beside it, and blues along the second, below it.
    Swap({0, 1}, {1, 1});
    // Both matches touch the heart in the same batch, so the index goes from 2 to 0 with two melts
    // but a single departure.
    EXPECT_EQ(melts, 2);
    EXPECT_EQ(departures, 1);
    EXPECT_FALSE(HeartAt({0, 0}));
    EXPECT_EQ(Progress(), "1 / 2");
}

TEST_F(Hearts, LayersAreKeptWithinTheirBoundsAndNeverComeBackOnceAllHaveGone) {
    Start({"? X B"}, {.specials = std::string(heartAtTopLeft)});
    const int& adds = CountOf(BrimoraHeartTile::OnLayerBeginAdd);
    const Ref<BrimoraHeartTile> heart = HeartAt({0, 0});
    // An index past the top is cut to 3, so the step up from 2 is announced as one layer added.
    heart->SetLayerIndex(heart->NumberOfLayers() + 2);
    EXPECT_EQ(heart->LayerIndex(), 3);
    EXPECT_EQ(adds, 1);
    Wait(1);
    EXPECT_EQ(heart->Thumbnail()->Name(), "tile_brimoraheart3");

    heart->SetLayerIndex(0);
    // At 0 the heart is already leaving, so the new index is ignored and no further add is
    // announced.
    heart->SetLayerIndex(2);
    EXPECT_EQ(heart->LayerIndex(), 0);
    EXPECT_EQ(adds, 1);
    Wait(2);
    EXPECT_FALSE(heart);
}

TEST_F(Hearts, ADiagonalMatchTakesNoLayer) {
    Start({"? X B", "X R G", "Y R B", "P G R"}, {.specials = std::string(heartAtTopLeft)});
    // The reds line up in the second column from the second row down, and the nearest of them
    // touches the heart only at its corner.
    Swap({3, 1}, {3, 2});
    EXPECT_EQ(Layers({0, 0}), 2);
}

TEST_F(Hearts, QuietTurnsGrowEveryHeartAndATurnInWhichOneMeltedGrowsNone) {
    Start({"? P Y B G", "G Y B Y P", "P G G B Y", "? B P G Y"},
          {.lose = "Moves(20)",
           .specials = "BrimoraHeartSpawnController;Tile(0,0,BrimoraHeartTile,None);Tile(3,0,BrimoraHeartTile,None)"});
    FindComponent<BrimoraHeartSpawnController>()->spawnProbability = 0;

    // Blues down the fourth column, far from both hearts.
    Swap({1, 2}, {1, 3});
    TakeTheirTurn();
    EXPECT_EQ(Layers({0, 0}), 3);
    EXPECT_EQ(Layers({3, 0}), 3);

    // Greens along the third row, above the lower heart.
    Swap({1, 0}, {2, 0});
    TakeTheirTurn();
    // The lower heart went from 3 to 2 and was not grown back in the same turn; the upper one
    // already stood at 3, the top.
    EXPECT_EQ(Layers({3, 0}), 2);
    EXPECT_EQ(Layers({0, 0}), 3);
}

TEST_F(Hearts, GrowingHeartsPuffTheirSnowFromTheOneCopyThatTheParticleManagerKeeps) {
    Start({"? P Y B G", "G Y B Y P", "P G G B Y", "? B P G Y"},
          {.lose = "Moves(20)",
           .specials = "BrimoraHeartSpawnController;Tile(0,0,BrimoraHeartTile,None);Tile(3,0,BrimoraHeartTile,None)"});
    FindComponent<BrimoraHeartSpawnController>()->spawnProbability = 0;
    const Vec3 inFront{0, 0, -25};
    const Vec3 upper = HeartAt({0, 0})->WorldPosition() + inFront;
    const Vec3 lower = HeartAt({3, 0})->WorldPosition() + inFront;

    Swap({1, 2}, {1, 3});
    TakeTheirTurn();
    ASSERT_EQ(Layers({0, 0}), 3);
    ASSERT_EQ(Layers({3, 0}), 3);
    std::vector<Ref<SceneObject>> puffs;
    std::ranges::copy_if(Scenes::Roots(), std::back_inserter(puffs),
                         [](const Ref<SceneObject>& root) { return root->Name() == "HeartSnowFlurry(Clone)"; });
    // Two hearts grew, but one puff object serves both and stands where it was last used. Which
    // heart came last is left open, so either position is accepted.
    ASSERT_EQ(puffs.size(), 1);
    EXPECT_TRUE(puffs.front()->IsActive());
    EXPECT_TRUE(puffs.front()->Position() == upper || puffs.front()->Position() == lower);
}

TEST_F(Hearts, TheControllerMakesHeartsOnMarkedCellsNotMatchedThisTurnOneAfterTheOther) {
    Start({"R G R B", "G B G Y", "R Y P P"},
          {.lose = "Moves(20)",
           .specials = "BrimoraHeartSpawnController;Cell(0,3,BrimoraHeartSpawnPiece);"
                       "Cell(1,0,BrimoraHeartSpawnPiece);Cell(2,3,BrimoraHeartSpawnPiece)"});
    BrimoraHeartSpawnController& controller = EagerController();
    // Three tries but only two usable cells: the third must end without a heart and without taking
    // the matched cell.
    controller.numOfExecutions = 3;
    const int& created = CountOf(BrimoraHeartTile::OnTileCreated);
    EXPECT_EQ(controller.availableCandidates.size(), 3);

    // Greens along the second row: its marked cell was matched, and is passed over.
    Swap({0, 1}, {1, 1});
    TakeTheirTurn();
    EXPECT_EQ(created, 2);
    EXPECT_TRUE(HeartAt({0, 3}));
    EXPECT_TRUE(HeartAt({2, 3}));
    EXPECT_FALSE(HeartAt({1, 0}));
    EXPECT_EQ(controller.availableCandidates.size(), 1);
}

TEST_F(Hearts, ANewHeartLeavesAloneACellWhoseTileTakesTheHitAndStays) {
    // The locked gem on the marked cell breaks into a plain one, which keeps the cell.
    Start({"R G R B", "G B G Y", "Y P 102 O"},
          {.lose = "Moves(20)", .specials = "BrimoraHeartSpawnController;Cell(2,2,BrimoraHeartSpawnPiece)"});
    EagerController();
    Swap({0, 1}, {1, 1});
    TakeTheirTurn();
    // A plain R stands where the locked one was: the lock used up the hit, so no heart took the
    // cell.
    EXPECT_EQ(Picture()[2], "Y P R O");
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

}  // namespace

/*
 * Takes the three layers off a rainbow flower one at a time and follows the last one to the goal.
 * Each hit starts a removal that lasts a while; the next colour is set at its start, but the
 * flower cannot be matched until it ends. HP, the list of colours and the number of removals have
 * to agree throughout. The fixture adds a red flower and, unless told otherwise, the goal that
 * lets it fly.
 */
#include "board/goals/WinConditionList.h"
#include "features/objects/rainbow_flower/RainbowFlowerFlyToObjective.h"
#include "features/objects/rainbow_flower/RainbowFlowerTile.h"
#include "features/objects/rainbow_flower/WinDestroyTilesRainbowFlower.h"
#include "features/objects/rose/RoseTile.h"
#include "support/board/BoardTest.h"

namespace {

class RainbowFlowers : public BoardTest {
protected:
    // Appends the flower to the caller's specials, so it is placed after them. A test that gives a
    // goal of its own keeps it.
    void StartWithFlower(const BoardRows& rows, BoardCoord place, BoardSetup setup = {}) {
        if (setup.win.empty()) setup.win = "RainbowFlowers(1)";
        setup.specials +=
            fmt::format("{}Tile({},{},RainbowFlowerTile,Red)", setup.specials.empty() ? "" : ";", place.row, place.col);
        Start(rows, setup);
        flower = TileAt(place).As<RainbowFlowerTile>();
        ASSERT_TRUE(flower);
    }
    // Also ends when the flower is gone, as the removal of the last layer may take it off the
    // board.
    void AwaitRemoval() {
        ASSERT_TRUE(StepUntil([&] { return !flower || !flower->IsRemovingLayer(); }));
    }

    Ref<RainbowFlowerTile> flower;
};

TEST_F(RainbowFlowers, ItsLayersDifferOneFromTheNextAndTheTopOneIsItsColour) {
    StartWithFlower({"G B Y", "O . P"}, {1, 1});
    ASSERT_EQ(flower->LayersColors().size(), 3u);
    EXPECT_EQ(flower->LayersColors()[0], TileColorType::Red);
    EXPECT_EQ(flower->TileColor(), TileColorType::Red);
    // Neighbouring layers must differ; the first and third may share a colour.
    EXPECT_NE(flower->LayersColors()[1], flower->LayersColors()[0]);
    EXPECT_NE(flower->LayersColors()[2], flower->LayersColors()[1]);
}

TEST_F(RainbowFlowers, WithOneColourInPlayTheDrawEndsAndRepeatsIt) {
    StartWithFlower({"G B Y", "O . P"}, {1, 1});
    const int colorsBefore = Match3BoardRenderer::maxNumBoardColors;
    // With one colour allowed, no second layer can differ from the first, so a draw that insisted
    // on it would never end. The limit is shared by all boards and is put back before the checks.
    Match3BoardRenderer::maxNumBoardColors = 1;
    // Clears the red given at the start, so that the top layer is drawn as well.
    flower->SetTileColor(TileColorType::None);
    flower->InitRainbowFlowerColors();
    Match3BoardRenderer::maxNumBoardColors = colorsBefore;
    const TileColorType only = RuleEntry::genericColors[0];
    EXPECT_EQ(flower->LayersColors(), std::vector(3, only));
}

TEST_F(RainbowFlowers, AMatchTakesTheTopLayerAndTheFlowerShowsTheNextColourOnceItIsOff) {
    StartWithFlower({"P O P O", "G B R Y", "R . G B", "Y O P G"}, {2, 1});
    const int& changed = CountOf(NormalTile::OnTileChangedColor);
    const int& removed = CountOf(RainbowFlowerTile::OnRainbowFlowerTileRemoveLayer);
    const TileColorType next = flower->LayersColors()[1];
    // Begins the swap without waiting for the board, to see the flower in the middle of the
    // removal. The red lands on [2,2] and makes a run with [2,0] and the flower between them.
    ASSERT_TRUE(BeginSwap({1, 2}, {2, 2}));
    ASSERT_TRUE(StepUntil([&] { return flower->IsRemovingLayer(); }));
    EXPECT_EQ(flower->HP(), 2);
    EXPECT_EQ(flower->TileColor(), next);
    EXPECT_FALSE(flower->CanBeMatched()) << "not while the layer comes off";
    EXPECT_FALSE(IsSettled());
    AwaitRemoval();
    EXPECT_EQ(changed, 1);
    Settle();
    ASSERT_TRUE(flower);
    // Falling tiles may match the flower again, so the layers lost are compared with the removals
    // counted rather than with 1.
    EXPECT_EQ(3 - flower->HP(), removed);
    EXPECT_EQ(changed, removed);
    EXPECT_EQ(flower->LayersColors().size(), static_cast<size_t>(flower->HP()));
    EXPECT_EQ(flower->TileColor(), flower->LayersColors()[0]);
    EXPECT_TRUE(flower->CanBeMatched());
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(RainbowFlowers, ASecondHitDuringARemovalIsLostButABlastsIsTakenAfterIt) {
    StartWithFlower({"G B Y", "O . P"}, {1, 1});
    flower->Destroy();
    Step();
    flower->Destroy();
    EXPECT_EQ(flower->HP(), 2);
    // Once frozen, the flower keeps the next hit instead of dropping it. HP goes 3, 2, then 1
    // after the removal; the hit lost before is not made up for.
    ASSERT_TRUE(flower->Freeze());
    flower->Destroy();
    EXPECT_EQ(flower->HP(), 2);
    AwaitRemoval();
    Step();
    EXPECT_EQ(flower->HP(), 1);
    Settle();
    EXPECT_EQ(flower->HP(), 1);
}

TEST_F(RainbowFlowers, ItsLastLayerFliesToTheGoalWhichCountsItOnce) {
    StartWithFlower({"G B Y", "O . P"}, {1, 1});
    const int& arrived = CountOf(RainbowFlowerFlyToObjective::OnRainbowFlowerTileReachedObjective);
    flower->Destroy();
    Step();
    flower->TotalDestroy();
    EXPECT_TRUE(flower->IsInPlace()) << "a total destroy waits for the removal";
    Settle();
    EXPECT_FALSE(flower);
    // Three layers came off, but one arrival is counted, for the flower as a whole.
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 1");
    EXPECT_TRUE(Logic().IsWinReported());
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(RainbowFlowers, WithoutTheGoalNothingFlies) {
    // A score far out of reach stands in for the flower goal and keeps the level open.
    StartWithFlower({"G B Y", "O . P"}, {1, 1}, {.win = "Score(1000000)"});
    flower->TotalDestroy();
    Step();
    EXPECT_FALSE(FindComponent<RainbowFlowerFlyToObjective>());
    Settle();
    EXPECT_FALSE(flower);
}

TEST_F(RainbowFlowers, ALayerTakenIsAMatchBesideARose) {
    StartWithFlower({"G B R Y", "R . G B", "P 2800 P O"}, {1, 1}, {.specials = "Tile(2,1,RoseTile,None)"});
    const Ref<RoseTile> rose = TileAt({2, 1}).As<RoseTile>();
    ASSERT_TRUE(rose);
    // The reds on [1,0] and [1,2] touch the rose only at its corners. The flower on [1,1], right
    // above it, is what counts as the match beside it.
    Swap({0, 2}, {1, 2});
    // The rose gains HP from matches, and later runs may add more, so one is the least expected.
    EXPECT_GE(rose->HP(), 1);
}

}  // namespace

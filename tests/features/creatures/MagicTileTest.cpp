/*
 * Checks the magic tile, which casts a spell along a line of cells and leaves Frimmies there, and
 * how those Frimmies count for the goal and stand up to a colour bomb. StartWithMagic builds each
 * level, and Frimmies gives the places of the result in a fixed order. The spell goes on after its
 * tile has gone, so tests wait a while before they settle the board and look.
 */
#include "board/goals/WinConditionList.h"
#include "features/creatures/magic/VeylaMagicFrimmyTile.h"
#include "features/creatures/magic/VeylaMagicTile.h"
#include "features/creatures/magic/WinDestroyVeylaMagicFrimmyTile.h"
#include "support/board/BoardTest.h"

namespace {

// StartWithMagic adds this to each level, while the tests place their magic tiles and Frimmies
// themselves.
constexpr std::string_view magicTileQuietController = "VeylaMagicTileController(0,0,1,0,0,0,-1,-1)";

class MagicTileTest : public BoardTest {
protected:
    void StartWithMagic(const BoardRows& rows, const std::string& specials) {
        Start(rows, {.win = "Frimmies(9)",
                     .lose = "Moves(9)",
                     .specials = specials + ";" + std::string(magicTileQuietController)});
    }
    // Sorted by row, then column, so that a test can compare against a written list whatever order
    // the components are found in. A Frimmy that stands on no cell is left out, as it has no
    // position to give.
    static std::vector<BoardCoord> Frimmies() {
        std::vector<BoardCoord> places;
        for (const Ref<VeylaMagicFrimmyTile>& frimmy : FindComponents<VeylaMagicFrimmyTile>()) {
            if (frimmy->BoardPiece()) places.push_back(frimmy->BoardPiece()->BoardPosition());
        }
        std::ranges::sort(places, {}, [](BoardCoord at) { return std::pair{at.row, at.col}; });
        return places;
    }
};

TEST_F(MagicTileTest, AMatchAboveSendsTheSpellDownAndItGoesOnOnceTheTileHasGone) {
    // The swap makes R R R in row 1 above the tile, so the spell runs down over (3,1) and (4,1).
    StartWithMagic({"G R G", "R Y R", "P 1 P", "B O B", "Y G Y"}, "Tile(2,1,VeylaMagicTile,None)");
    const Ref<VeylaMagicTile> magic = TileAt({2, 1}).As<VeylaMagicTile>();
    ASSERT_TRUE(magic);
    std::vector<float> pitches;
    // Subscribed before the swap so that no creation is missed. The pitches show the order too:
    // the first Frimmy sounds at 1, the next at 1.05.
    VeylaMagicFrimmyTile::OnCreate.Subscribe(
        this, [&](VeylaMagicFrimmyTile& frimmy) { pitches.push_back(frimmy.soundPitch); });
    ASSERT_TRUE(BeginSwap({0, 1}, {1, 1}));
    ASSERT_TRUE(StepUntil([&] { return !magic; }, 3));
    // The tile is gone before the trail reaches the gems below it.
    EXPECT_TRUE(pitches.empty());
    Wait(1);
    Settle();
    EXPECT_EQ(pitches, (std::vector<float>{1, 1.05f}));
    EXPECT_EQ(Frimmies(), (std::vector<BoardCoord>{{3, 1}, {4, 1}}));
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(MagicTileTest, WithNoCellBelowTheSpellTakesTheLongerSide) {
    // The senses passed in are ruled out as answers. Left and right of (2,2) have two cells each,
    // and that tie goes to Left. With both sides ruled out, Top has two cells and Bottom none.
    StartWithMagic({"G R G P B", "R Y R B Y", "B O 1 O P"}, "Tile(2,2,VeylaMagicTile,None)");
    const Ref<VeylaMagicTile> magic = TileAt({2, 2}).As<VeylaMagicTile>();
    EXPECT_EQ(magic->GetBetterSense({VeylaMagicTile::Sense::Top, VeylaMagicTile::Sense::Bottom}),
              VeylaMagicTile::Sense::Left);
    EXPECT_EQ(magic->GetBetterSense({VeylaMagicTile::Sense::Left, VeylaMagicTile::Sense::Right}),
              VeylaMagicTile::Sense::Top);
    EXPECT_EQ(magic->GetBoardPiecesInSense(VeylaMagicTile::Sense::Bottom).size(), 0u);
}

TEST_F(MagicTileTest, AHitCastsOnceAndReportsTheTileTwice) {
    StartWithMagic({"G R G P", "R Y R B", "B O 1 O", "P G P Y"}, "Tile(2,2,VeylaMagicTile,None)");
    const Ref<VeylaMagicTile> magic = TileAt({2, 2}).As<VeylaMagicTile>();
    int reports = 0;
    // Comparing addresses keeps the Frimmies and gems out of the count. One hit raises the event
    // twice for the same tile, which a listener that counts tiles has to allow for.
    Match3Tile::OnAnyTileDestroyed.Subscribe(this, [&](NormalTile& tile) { reports += &tile == magic.Get(); });
    magic->Destroy();
    EXPECT_FALSE(magic->CanDoMagic());
    Wait(1);
    Settle();
    EXPECT_FALSE(magic);
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(Frimmies().empty());
}

TEST_F(MagicTileTest, AMatchOfFrimmiesCountsEachForTheGoal) {
    StartWithMagic({"G R G", "R Y R", "P 1 P", "B O B", "Y G Y"}, "Tile(2,1,VeylaMagicTile,None)");
    Swap({0, 1}, {1, 1});
    Wait(1);
    Settle();
    ASSERT_EQ(Frimmies().size(), 2u);
    // Each Frimmy is hit directly, with no swap or run, and each adds one to the goal.
    TileAt({3, 1})->Destroy();
    TileAt({4, 1})->Destroy();
    Settle();
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "2 / 9");
}

TEST_F(MagicTileTest, AColourBombsBlastsPassAFrimmyOfTheirColourBy) {
    // A colour bomb and a red bomb turn every red gem into a bomb; the red Frimmy in the far corner is left.
    StartWithMagic({"@ R* G B R G B", "G B Y P O B G", "Y P O G B P Y", "B G P Y G O P", "P Y G O P B ?"},
                   "Tile(4,6,VeylaMagicFrimmyTile,Red)");
    const Ref<VeylaMagicFrimmyTile> frimmy = TileAt({4, 6}).As<VeylaMagicFrimmyTile>();
    ASSERT_TRUE(frimmy);
    // Without this the test would prove nothing, since a Frimmy of another colour would not be a
    // target. The only other reds are at (0,1) and (0,4), four rows above it.
    ASSERT_EQ(frimmy->TileColor(), TileColorType::Red);
    Swap({0, 0}, {0, 1});
    Wait(3);
    Settle();
    EXPECT_TRUE(frimmy);
    EXPECT_EQ(Frimmies(), (std::vector<BoardCoord>{{4, 6}}));
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

}  // namespace

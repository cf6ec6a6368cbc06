/*
 * Hits an ice blast and checks the snow it throws over the cells within two steps, what it leaves
 * alone and how many hits count. The tile stays on the board after a blast, and two blasts can run
 * at once, so it matters whether a test lets the board settle between hits. Once the level is won
 * and the board has settled, the tile goes inactive and blasts no more.
 */
#include "board/goals/WinConditionList.h"
#include "board/level_text/LevelValidator.h"
#include "features/covers/iceblasts/IceBlastTile.h"
#include "features/covers/snow/SnowTile.h"
#include "support/board/BoardTest.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

class IceBlasts : public BoardTest {
protected:
    // Adds the blast to the specials a setup already has, so a test can place further tiles; the
    // separator goes in only if something stands before it.
    void StartWithBlast(const BoardRows& rows, BoardSetup setup = {}, BoardCoord place = {2, 2}) {
        if (setup.win.empty()) setup.win = "IceBlast(1)";
        setup.specials +=
            fmt::format("{}Tile({},{},IceBlastTile,None)", setup.specials.empty() ? "" : ";", place.row, place.col);
        Start(rows, setup);
        blast = TileAt(place).As<IceBlastTile>();
        ASSERT_TRUE(blast);
    }

    Ref<IceBlastTile> blast;
};

const BoardRows fiveByFive{"R G B Y O", "G B Y O R", "B Y . R G", "Y O R G B", "O R G B Y"};

TEST_F(IceBlasts, AHitSnowsOverTheDiamondAroundItAndNothingBeyond) {
    StartWithBlast(fiveByFive);
    const int& hits = CountOf(IceBlastTile::OnIceBlastHit);
    Hit({2, 2});
    EXPECT_EQ(hits, 1);
    // Snow lies where the row and column distances add up to 2 or less: 1 + 3 + 4 + 3 + 1 = 12
    // cells, without its own.
    EXPECT_EQ(Picture(), (BoardRows{"R G SnowTile Y O", "G SnowTile SnowTile SnowTile R",
                                    "SnowTile SnowTile IceBlastTile SnowTile SnowTile",
                                    "Y SnowTile SnowTile SnowTile B", "O R SnowTile B Y"}));
    EXPECT_TRUE(Logic().LevelWon());
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(IceBlasts, InACornerItsDiamondLosesWhatIsOffTheBoard) {
    StartWithBlast({". G B", "G B Y", "B Y R"}, {}, {0, 0});
    // The corner leaves two cells along the row, two down the column and one diagonal; its own
    // cell is not counted.
    EXPECT_EQ(blast->OwnedBoardPieces().size(), 5u);
    StartWithBlast({"R X B", "G . Y", "B Y R"}, {}, {1, 1});
    EXPECT_EQ(blast->OwnedBoardPieces().size(), 8u);  // a hole is still a cell; what lies past the edge is not
}

TEST_F(IceBlasts, AThirdHitWhileTwoBlastsRunIsAbsorbedAndNotCounted) {
    StartWithBlast(fiveByFive, {.win = "IceBlast(3)"});
    const int& hits = CountOf(IceBlastTile::OnIceBlastHit);
    blast->Destroy();
    Step();
    blast->Destroy();
    Step();
    EXPECT_EQ(blast->OwnedEffects(), 2);
    // Both effects are still running here, and with two of them a further hit neither blasts nor
    // counts.
    blast->Destroy();
    Settle();
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "2 / 3");
    EXPECT_EQ(blast->OwnedEffects(), 0);
}

TEST_F(IceBlasts, SnowBelowTheLimitGainsOneLayerABlastAndAnotherIceBlastIsSpared) {
    StartWithBlast({"R G B Y O", "G B 201 O R", "B Y . . G", "Y O R G B"},
                   {.win = "IceBlast(5)", .specials = "Tile(2,3,IceBlastTile,None)"});
    const Ref<SnowTile> snow = TileAt({1, 2}).As<SnowTile>();
    ASSERT_TRUE(snow);
    const int before = snow->NumLayers();
    Hit({2, 2});
    EXPECT_EQ(snow->NumLayers(), before + 1);
    EXPECT_TRUE(TileAt({2, 3}).As<IceBlastTile>());
    EXPECT_EQ(TileAt({2, 3}).As<IceBlastTile>()->OwnedEffects(), 0);
    Hit({2, 2});
    EXPECT_EQ(snow->NumLayers(), before + 2);
}

// Neither leaves the board, and each would set the other off again for ever.
TEST_F(IceBlasts, FiresBesideItBurstWithoutBeingFedByItsBlasts) {
    StartWithBlast({"R G B Y O", "G B R O R", "B . 1900 R G", "Y 1900 R G B", "O 1900 G B Y"}, {.win = "IceBlast(50)"},
                   {2, 1});
    for (const BoardCoord fire : {BoardCoord{2, 2}, BoardCoord{3, 1}, BoardCoord{4, 1}}) {
        for (int feeding = 0; feeding < 3; ++feeding) TileAt(fire)->Destroy();
    }
    Settle();
    // Fetched only after the three fires have burst, so that the chain below is counted alone. The
    // fires stay ready to burst, so one hit starts it.
    const int& hits = CountOf(IceBlastTile::OnIceBlastHit);
    // The lower fire burns the middle one, and that one and the fire at its upper right each burn the ice blast.
    Hit({4, 1});
    EXPECT_EQ(hits, 2);
}

TEST_F(IceBlasts, OnceTheLevelIsWonAndTheBoardSettlesHitsSetOffNoBlast) {
    StartWithBlast(fiveByFive);
    const int& hits = CountOf(IceBlastTile::OnIceBlastHit);
    Hit({2, 2});
    ASSERT_TRUE(Logic().LevelWon());
    Wait(1);
    EXPECT_FALSE(blast->IsActive());
    blast->Destroy();
    Wait(1);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(blast->IsAlive());
}

TEST_F(IceBlasts, TheValidationRefusesAGoalWithoutAnIceBlast) {
    EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel({"? ? ?"}, {.win = "IceBlast(1)"}))),
                Optional(HasSubstr("the level places no ice blast")));
}

}  // namespace

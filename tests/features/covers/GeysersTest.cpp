/*
 * Raises the pressure of a geyser by a match beside it and by hits, and checks that at 3 it erupts
 * up its own column, takes tiles and a frost layer there, and counts once for the goal. An
 * eruption takes time, so a test calls Finish after the last hit and before it looks at the
 * outcome. The last test covers the level validation, which needs no running board.
 */
#include "board/goals/WinConditionList.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelValidator.h"
#include "features/covers/geysers/GeyserTile.h"
#include "support/board/BoardTest.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

class Geysers : public BoardTest {
protected:
    // Replaces whatever specials the setup had with the one geyser, and asks for one eruption if
    // no goal is given. A failed ASSERT leaves only this helper, not the test that called it.
    void StartWithGeyser(const BoardRows& rows, BoardCoord place, BoardSetup setup = {}) {
        if (setup.win.empty()) setup.win = "Geyser(1)";
        setup.specials = fmt::format("Tile({},{},GeyserTile,None)", place.row, place.col);
        Start(rows, setup);
        geyser = TileAt(place).As<GeyserTile>();
        ASSERT_TRUE(geyser);
    }
    /// Its steps of pressure take their time, and hold nothing until it erupts.
    void Finish() {
        Wait(3);
        Settle();
    }

    Ref<GeyserTile> geyser;
};

TEST_F(Geysers, AMatchBesideAndTwoHitsEruptUpTheColumnPastHolesAndNowhereElse) {
    StartWithGeyser({"R G B Y", "G B X O", "O Y P G", "B R . Y", "G G Y G"}, {3, 2});
    const int& bursts = CountOf(GeyserTile::OnGlobalGeyserBurst);
    // A Ref tests false once its tile is destroyed, so these are taken before the eruption; the X
    // between the two is a hole that it must pass.
    const Ref<NormalTile> top = TileAt({0, 2}), above = TileAt({2, 2});
    const std::vector<Ref<NormalTile>> spared{TileAt({3, 1}), TileAt({3, 3}), TileAt({0, 1}), TileAt({1, 0})};

    Swap({4, 2}, {4, 3});  // three greens below it
    EXPECT_EQ(geyser->HP(), 1);
    Hit({3, 2});
    EXPECT_EQ(geyser->HP(), 2);
    Hit({3, 2});
    Finish();
    EXPECT_EQ(bursts, 1);
    EXPECT_FALSE(top);
    EXPECT_FALSE(above);
    for (const Ref<NormalTile>& tile : spared) EXPECT_TRUE(tile);
    EXPECT_TRUE(geyser->IsInPlace());
    EXPECT_EQ(geyser->HP(), 0);
    EXPECT_EQ(geyser->VirtualHP(), 0);
    EXPECT_TRUE(Logic().LevelWon());
}

TEST_F(Geysers, HitsAtFullPressureAreLostAndTheTurnWaitsForTheEruption) {
    StartWithGeyser({"R G B", "G . O", "O Y P"}, {1, 1}, {.win = "Geyser(2)"});
    const int& bursts = CountOf(GeyserTile::OnGlobalGeyserBurst);
    // Three of the five hits fill it, and the other two are dropped, not saved for a second
    // eruption.
    for (int hit = 0; hit < 5; ++hit) geyser->Destroy();
    EXPECT_EQ(geyser->HP(), 3);
    ASSERT_TRUE(StepUntil([&] { return geyser->IsBursting(); }));
    EXPECT_FALSE(IsSettled());
    Finish();
    EXPECT_EQ(bursts, 1);
    EXPECT_FALSE(TileAt({0, 1}));
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Geysers, OneInTheTopRowEruptsAndDestroysNothing) {
    StartWithGeyser({"R . B", "G Y O"}, {0, 1});
    for (int hit = 0; hit < 3; ++hit) Hit({0, 1});
    Finish();
    EXPECT_TRUE(Logic().LevelWon());
    EXPECT_EQ(Picture(), (BoardRows{"R GeyserTile B", "G Y O"}));
}

TEST_F(Geysers, FrostOnAnEmptyCellUpTheColumnLosesALayer) {
    StartWithGeyser({"120001 R", "R G", ". B"}, {2, 0});
    const Ref<NormalTile> frosted = TileAt({0, 0}), between = TileAt({1, 0});
    // Taking the tile away first leaves only the frost on the cell, so the eruption must reach
    // cells and not just tiles.
    frosted->LeaveCell();
    frosted->Object().DestroyNow();
    for (int hit = 0; hit < 3; ++hit) Hit({2, 0});
    Finish();
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({0, 0})).NumLayers(), 1);
    EXPECT_FALSE(between);
}

TEST_F(Geysers, TheValidationRefusesAGoalWithoutAGeyser) {
    EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel({"? ? ?"}, {.win = "Geyser(1)"}))),
                Optional(HasSubstr("the level places no geyser")));
    EXPECT_EQ(LevelValidator::FindFault(
                  LevelData(MakeLevel({"? ? ?"}, {.win = "Geyser(1)", .specials = "Tile(0,0,GeyserTile,None)"}))),
              std::nullopt);
}

}  // namespace

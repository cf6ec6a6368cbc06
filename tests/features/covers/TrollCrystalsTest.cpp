/*
 * Drives a crystal tile through its charging cycle: each run or hit in its colour adds one layer,
 * four can be lit, and the fifth makes it discharge and start again at zero. The fixture adds a
 * red crystal to the level, starts the board and keeps a reference to it. Checks compare the
 * tile's own layer count with what its renderer lights, and the goal with the number of
 * discharges. After a swap, Finish must run before anything is read. The last case starts no board
 * and only passes level text to the validator.
 */
#include "board/goals/WinConditionList.h"
#include "board/level_text/LevelValidator.h"
#include "features/covers/crystals/TrollCrystalTile.h"
#include "features/covers/crystals/TrollCrystalTileRenderer.h"
#include "support/board/BoardTest.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

class TrollCrystals : public BoardTest {
protected:
    // Fills in a goal only if the caller gave none, and adds the separator only if specials are
    // there already: "Tile(1,2,TrollCrystalTile,Blue)" becomes
    // "Tile(1,2,TrollCrystalTile,Blue);Tile(1,1,TrollCrystalTile,Red)". Each call replaces the
    // kept crystal with the one on the new board.
    void StartWithCrystal(const BoardRows& rows, BoardSetup setup, BoardCoord place = {1, 1}) {
        if (setup.win.empty()) setup.win = "TrollCrystal(1)";
        setup.specials +=
            fmt::format("{}Tile({},{},TrollCrystalTile,Red)", setup.specials.empty() ? "" : ";", place.row, place.col);
        Start(rows, setup);
        crystal = TileAt(place).As<TrollCrystalTile>();
        ASSERT_TRUE(crystal);
    }
    /// A trail takes its time after the run that sent it.
    void Finish() {
        Wait(1.5f);
        Settle();
    }
    int Lit() const { return crystal->tileRenderer->GetComponent<TrollCrystalTileRenderer>()->NumLit(); }

    Ref<TrollCrystalTile> crystal;
};

TEST_F(TrollCrystals, EachRunOfItsColourLightsOneCrystalWhateverItsLengthAndOtherColoursNone) {
    StartWithCrystal({"R R B R Y", "G . B O P", "B B G B O"}, {.lose = "Moves(5)"});
    ASSERT_EQ(Lit(), 0);
    Swap({0, 2}, {0, 3});  // three reds
    Finish();
    EXPECT_EQ(crystal->CurrentLayer(), 1);
    EXPECT_EQ(Lit(), 1);

    // Row 2 becomes B B B B O. The run passes right under the red crystal, yet its layer stays at
    // 1 and it does not fall into the gap.
    Swap({1, 2}, {2, 2});  // four blues
    Finish();
    EXPECT_EQ(crystal->CurrentLayer(), 1);
    EXPECT_TRUE(crystal->IsInPlace());

    StartWithCrystal({"R R B R Y O", "G . R O G P"}, {.lose = "Moves(5)"});
    Swap({0, 2}, {1, 2});  // a run of four reds counts once
    Finish();
    EXPECT_EQ(crystal->CurrentLayer(), 1);
}

TEST_F(TrollCrystals, AColourBombSwappedWithItsColourCountsOnce) {
    StartWithCrystal({"@ R G Y", "B . Y G", "G R O R"}, {.lose = "Moves(5)"});
    Swap({0, 0}, {0, 1});
    Finish();
    EXPECT_EQ(crystal->CurrentLayer(), 1);
    EXPECT_TRUE(crystal->IsAlive());
    const TileList tiles = Logic().Board().Tiles();
    // The crystal is red as well and still on the board, so only the IsPlain test keeps it out of
    // this count.
    EXPECT_EQ(std::ranges::count_if(tiles,
                                    [](const Ref<NormalTile>& tile) {
                                        return tile->IsPlain() && tile->TileColor() == TileColorType::Red;
                                    }),
              0);
}

TEST_F(TrollCrystals, TheLastCrystalDischargesIntoTheCellsAroundButSparesANeighbouringCrystal) {
    StartWithCrystal({"G Y G O", "B . . P", "Y G Y G"},
                     {.win = "TrollCrystal(3)", .specials = "Tile(1,2,TrollCrystalTile,Blue)"});
    const Ref<TrollCrystalTile> other = TileAt({1, 2}).As<TrollCrystalTile>();
    // A reference, not a copy: it follows the event's count, so the later checks read new values
    // from it.
    const int& discharges = CountOf(TrollCrystalTile::OnDestroyTile);
    for (int hit = 0; hit < 4; ++hit) Hit({1, 1});
    EXPECT_EQ(Lit(), 4);
    EXPECT_EQ(discharges, 0);

    // The fifth hit discharges and empties the seven other cells around. P then slides from (1,3)
    // to (2,2), and O drops from (0,3) to (1,3).
    Hit({1, 1});
    EXPECT_EQ(discharges, 1);
    // What stood around the red crystal is gone, and the tiles beyond have slid into the gaps.
    EXPECT_EQ(Picture(), (BoardRows{". . . .", ". R:TrollCrystalTile B:TrollCrystalTile O", ". . P G"}));
    EXPECT_EQ(crystal->CurrentLayer(), 0);
    EXPECT_EQ(Lit(), 0);
    // The blast neither removes the blue crystal nor charges it.
    EXPECT_EQ(other->CurrentLayer(), 0);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 3");

    // One crystal can meet a goal of several discharges.
    for (int hit = 0; hit < 10; ++hit) Hit({1, 1});
    // Ten more hits are two further cycles of five, so 1 + 2 = 3 discharges, just what the goal
    // asks.
    EXPECT_EQ(discharges, 3);
    EXPECT_TRUE(Logic().LevelWon());
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(TrollCrystals, AHitDuringADischargeIsLost) {
    StartWithCrystal({"G Y G", "B . P", "Y G Y"}, {.win = "TrollCrystal(2)"});
    for (int hit = 0; hit < 4; ++hit) Hit({1, 1});
    // Destroy is called bare, without settling in between, so that the next two calls come while
    // the discharge is still running.
    crystal->Destroy();
    ASSERT_TRUE(crystal->IsDischarging());
    crystal->Destroy();
    EXPECT_FALSE(crystal->Freeze());
    Settle();
    // Zero, not one: the hit in mid-discharge is not kept for the next cycle.
    EXPECT_EQ(crystal->CurrentLayer(), 0);
    EXPECT_TRUE(crystal->Freeze());
}

TEST_F(TrollCrystals, TheValidationRefusesACrystalWithoutAColourAndAGoalWithoutACrystal) {
    const std::pair<BoardSetup, const char*> cases[] = {
        {{.win = "TrollCrystal(1)", .specials = "Tile(0,0,TrollCrystalTile,None)"},
         "there is no template for a TrollCrystalTile of colour None"},
        {{.win = "TrollCrystal(1)"}, "the level places no troll crystal"},
        {{.win = "TrollCrystal(0)", .specials = "Tile(0,0,TrollCrystalTile,Red)"}, "at least one discharge"},
    };
    // Each complaint is only a fragment of the message, so the wording around it is free to
    // change.
    for (const auto& [setup, complaint] : cases) {
        EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel({"? ? ?", "? ? ?"}, setup))),
                    Optional(HasSubstr(complaint)))
            << complaint;
    }
    // Random is accepted where None is refused.
    EXPECT_EQ(LevelValidator::FindFault(LevelData(MakeLevel(
                  {"? ? ?", "? ? ?"}, {.win = "TrollCrystal(1)", .specials = "Tile(0,0,TrollCrystalTile,Random)"}))),
              std::nullopt);
}

}  // namespace

/*
 * Follows slot boxes from filling to reopening: a box shuts when it holds a tile of its colour,
 * and once its whole set is shut the set flies to the goal, is counted and opens again. Box
 * colours are drawn at the start of the level, so the tests read them from the live box and paint
 * a falling tile to suit. Most tests then let that tile drop in by clearing the gem in the box.
 * The last two check the level text and the drawing of neighbouring sets.
 */
#include "board/goals/WinConditionList.h"
#include "board/level_text/LevelValidator.h"
#include "features/covers/slotboxes/SlotBoxBoardPiece.h"
#include "support/board/BoardTest.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

class SlotBoxes : public BoardTest {
protected:
    // Gives an empty reference when the cell is not a slot box.
    static Ref<SlotBoxBoardPiece> BoxAt(BoardCoord place) { return Ref(&Cell(place)).As<SlotBoxBoardPiece>(); }
    // A set begins with a start box and runs to the right; this one fills the first three cells of
    // the bottom row.
    static std::string SetOfThree() {
        return "Cell(3,0,SlotBoxStartBoardPiece);Cell(3,1,SlotBoxBoardPiece);Cell(3,2,SlotBoxBoardPiece)";
    }
    /// Paints the tile that a cascade will drop into the box in the box's colour.
    static void PaintForBox(BoardCoord tile, BoardCoord box) { TileAt(tile)->SetTileColor(BoxAt(box)->SlotColour()); }
    static float ModelScale(const Ref<NormalTile>& tile) { return tile->tileModelTransform->LocalScale().x; }
};

TEST_F(SlotBoxes, ASetShutOneBoxAtATimeCountsOnceWhenItsGroupArrivesAndOpensOnNewColours) {
    Start({"P O P O", "B Y G Y", "Y G Y P", "Y G Y B"},
          {.refills = true, .win = "SlotBoxes(1)", .specials = SetOfThree()});
    const int& closed = CountOf(SlotBoxBoardPiece::OnGlobalSlotBoxClosing);
    const int& resets = CountOf(SlotBoxBoardPiece::OnResetColors);
    const int& opened = CountOf(SlotBoxBoardPiece::OnGlobalSlotBoxOpening);
    // Before play a box never shows the colour of the gem it holds.
    EXPECT_NE(BoxAt({3, 0})->SlotColour(), TileColorType::Yellow);
    EXPECT_NE(BoxAt({3, 1})->SlotColour(), TileColorType::Green);
    EXPECT_NE(BoxAt({3, 2})->SlotColour(), TileColorType::Yellow);
    EXPECT_FALSE(TileAt({3, 1})->IsUserMoveable());

    // Painting comes before the swap because the box takes the tile as it lands. The yellows leave
    // rows 1 to 3 of the column, so the tile at (0,0) drops straight into the box at (3,0).
    PaintForBox({0, 0}, {3, 0});
    Swap({1, 0}, {1, 1});  // three yellows down the first column, the box's gem among them
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(BoxAt({3, 0})->SlotColour(), TileColorType::None);
    EXPECT_FALSE(TileAt({3, 0}));
    PaintForBox({0, 1}, {3, 1});
    // The blue that the first swap moved to (1,1) goes one step right again, which brings a green
    // onto the two greens of column 1. The third swap does the same for the yellows of column 2.
    Swap({1, 1}, {1, 2});
    EXPECT_EQ(closed, 2);
    // Two of three boxes are shut. Nothing is counted or reopened until the whole set is.
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(Logic().LevelWon());

    PaintForBox({0, 2}, {3, 2});
    // BeginSwap only starts the move. Playing it to its end would skip the moment when the group
    // is in flight, and the group can be looked at only then.
    ASSERT_TRUE(BeginSwap({1, 2}, {1, 3}));
    Ref<SceneObject> group;
    ASSERT_TRUE(StepUntil([&] {
        // Looked up again after every step, since the group does not exist until the last box has
        // shut. The reference is kept for the checks below.
        group = Cell({3, 0}).Object().Parent()->FindChild("SlotBoxFlyToObjective");
        return static_cast<bool>(group);
    }));
    EXPECT_EQ(group->Children().size(), 3u) << "one icon for each box of the set";
    EXPECT_EQ(resets, 0) << "the set counts when it arrives";
    Settle();
    // Closing and opening are raised once for each box, 3 times each, but the reset once for the
    // whole set. The goal of 1 therefore counts sets and not boxes.
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 1");
    EXPECT_TRUE(Logic().LevelWon());
    for (int col = 0; col < 3; ++col) {
        EXPECT_TRUE(BoxAt({3, col})->CanMatch());
        EXPECT_NE(BoxAt({3, col})->SlotColour(), TileColorType::None);
    }
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(SlotBoxes, AShutBoxTakesNoTileUntilItsSetIsDoneAndTheGroupIsCountedOnArrival) {
    Start({"R", "G", "B", "Y", "O"}, {.win = "SlotBoxes(2)", .specials = "Cell(4,0,SlotBoxStartBoardPiece)"});
    // Held by reference to follow this one gem: the painted tile below it goes into the box first
    // and is used up, and then this gem drops from row 2 to row 4.
    const Ref<NormalTile> waiting = TileAt({2, 0});
    PaintForBox({3, 0}, {4, 0});
    Hit({4, 0});
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");
    // Its set was itself: it opened again, and the next gem fell in once it had.
    EXPECT_TRUE(BoxAt({4, 0})->CanMatch());
    EXPECT_EQ(TileAt({4, 0}), waiting);
    EXPECT_FALSE(Logic().LevelWon());
}

TEST_F(SlotBoxes, AShutBoxWhoseSetIsUnfinishedStopsTheTilesAbove) {
    Start({"R ?", "G ?", "B ?", "Y ?"},
          {.win = "SlotBoxes(1)", .specials = "Cell(3,0,SlotBoxStartBoardPiece);Cell(3,1,SlotBoxBoardPiece)"});
    PaintForBox({2, 0}, {3, 0});
    const Ref<NormalTile> above = TileAt({1, 0});
    Hit({3, 0});
    Wait(1);
    Settle();
    EXPECT_EQ(BoxAt({3, 0})->SlotColour(), TileColorType::None);
    EXPECT_FALSE(TileAt({3, 0}));
    // The gem above falls one row, from 1 to 2, and rests on the shut box. The partner at (3,1)
    // was never filled, so the box stays shut.
    EXPECT_EQ(TileAt({2, 0}), above);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(SlotBoxes, AColourBombThatFallsInFillsAnyBoxAndIsShutAwayWithoutFiring) {
    Start({"R G B", "@ Y O", "P O G"}, {.win = "SlotBoxes(1)", .specials = "Cell(2,0,SlotBoxStartBoardPiece)"});
    const Ref<NormalTile> bomb = TileAt({1, 0});
    const std::vector<Ref<NormalTile>> others{TileAt({0, 1}), TileAt({1, 1}), TileAt({2, 1}), TileAt({0, 2})};
    // The bomb drops in without having been painted, so the box must accept it whatever colour it
    // shows.
    Hit({2, 0});
    // A tile reference turns false once its tile is destroyed. The bomb is gone while the tiles
    // beside it still stand, which tells being shut away from going off.
    EXPECT_FALSE(bomb);
    for (const Ref<NormalTile>& tile : others) EXPECT_TRUE(tile);
    EXPECT_TRUE(Logic().LevelWon());
}

TEST_F(SlotBoxes, ATileThatTakesTheBoxsColourWhereItStandsIsTaken) {
    Start({"R G", "B Y"}, {.win = "SlotBoxes(1)", .specials = "Cell(0,0,SlotBoxStartBoardPiece)"});
    const Ref<NormalTile> held = TileAt({0, 0});
    held->SetTileColor(BoxAt({0, 0})->SlotColour());
    const int& resets = CountOf(SlotBoxBoardPiece::OnResetColors);
    // Nothing falls in this test, so the box learns of the match through this event. The colour
    // has to be set first, since that is what the box has to find when it looks.
    NormalTile::OnTileChangedColor.Raise(*held);
    Settle();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 1");
    EXPECT_FALSE(held);
    EXPECT_TRUE(Logic().LevelWon());
}

TEST_F(SlotBoxes, AGemIsDrawnSmallInABoxAndFullSizeOnceItHasFallenOut) {
    Start({"R", "G", "B"}, {.win = "SlotBoxes(1)", .specials = "Cell(1,0,SlotBoxStartBoardPiece)"});
    const Ref<NormalTile> inBox = TileAt({1, 0}), above = TileAt({0, 0});
    EXPECT_FLOAT_EQ(ModelScale(inBox), 0.8f * inBox->defaultModelLocalScale.x);
    EXPECT_FLOAT_EQ(ModelScale(above), above->defaultModelLocalScale.x);
    // Any colour but the box's own will do, or the box would swallow the tile that is measured
    // below. Purple serves unless the box shows purple, and then orange.
    above->SetTileColor(TileColorType::Purple == BoxAt({1, 0})->SlotColour() ? TileColorType::Orange
                                                                             : TileColorType::Purple);
    // Clearing the bottom cell moves both gems down one row: one leaves the box and grows back,
    // the other enters it and shrinks to 0.8.
    Hit({2, 0});
    Wait(0.5f);  // the landing bounce
    EXPECT_EQ(TileAt({2, 0}), inBox);
    EXPECT_FLOAT_EQ(ModelScale(inBox), inBox->defaultModelLocalScale.x);
    EXPECT_EQ(TileAt({1, 0}), above);
    EXPECT_FLOAT_EQ(ModelScale(above), 0.8f * above->defaultModelLocalScale.x);
}

TEST_F(SlotBoxes, TheValidationRefusesABoxWithoutAStartAndAGoalWithoutBoxes) {
    // Checks the level text without starting a game. An empty result means that no fault was
    // found.
    const auto fault = [](const std::string& specials, const std::string& win = "") {
        return LevelValidator::FindFault(LevelData(MakeLevel({"? ? ?", "? ? ?"}, {.win = win, .specials = specials})));
    };
    EXPECT_THAT(fault("Cell(1,1,SlotBoxBoardPiece)"), Optional(HasSubstr("has no start box on its left")));
    // The start box is in row 1 and the plain box in row 0, so the start does not serve it: a set
    // has to lie in one row.
    EXPECT_THAT(fault("Cell(1,1,SlotBoxStartBoardPiece);Cell(0,0,SlotBoxBoardPiece)"),
                Optional(HasSubstr("slot box at [0,0]")));
    EXPECT_THAT(fault("", "SlotBoxes(1)"), Optional(HasSubstr("places no start of slot boxes")));
    EXPECT_EQ(fault("Cell(1,0,SlotBoxStartBoardPiece);Cell(1,1,SlotBoxBoardPiece)", "SlotBoxes(1)"), std::nullopt);
}

TEST_F(SlotBoxes, NeighbouringSetsAreDrawnApart) {
    Start({"R G B Y", "B Y R G"},
          {.specials = "Cell(1,0,SlotBoxStartBoardPiece);Cell(1,1,SlotBoxBoardPiece);Cell(1,2,SlotBoxStartBoardPiece);"
                       "Cell(1,3,SlotBoxBoardPiece)"});
    // The two sets meet between columns 1 and 2. Only the boxes on either side of that seam are
    // marked, while the outer ends stay as they are.
    EXPECT_FALSE(BoxAt({1, 0})->needsSeparating);
    EXPECT_TRUE(BoxAt({1, 1})->needsSeparating);
    EXPECT_TRUE(BoxAt({1, 2})->needsSeparating);
    EXPECT_FALSE(BoxAt({1, 3})->needsSeparating);
    EXPECT_FLOAT_EQ(Cell({1, 1}).Object().FindChild("Model")->LocalScale().x, 0.8f);
    // The link to the start box stays empty until FindStartPiece looks for it. From (1,3) it stops
    // at the nearest start to the left, (1,2), and does not go on to (1,0).
    EXPECT_EQ(BoxAt({1, 3})->StartSlotBox(), nullptr);
    BoxAt({1, 3})->FindStartPiece();
    EXPECT_EQ(BoxAt({1, 3})->StartSlotBox(), BoxAt({1, 2}));
}

}  // namespace

/*
 * Checks gifts hidden on a string that is laid over the cells: where they are placed, when a
 * destroyed tile gives one up, and when the goal counts it. A gift that is released becomes a tile
 * on its cell, flies off and is counted on landing, so creation and progress are checked
 * separately. Later tests cover the choice of places, the models of the segments and the faults
 * that validation reports.
 */
#include "board/goals/WinConditionList.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelValidator.h"
#include "features/covers/strings/StringSegment.h"
#include "features/covers/strings/TileStringGift.h"
#include "features/covers/strings/WinDestroyTilesString.h"
#include "support/board/BoardTest.h"

namespace {

using FollowTheString::StringSegment;
using testing::HasSubstr;
using testing::Optional;

class Strings : public BoardTest {
protected:
    static Ref<StringSegment> SegmentAt(BoardCoord place) { return Cell(place).GetComponent<StringSegment>(); }
    static int GiftsHidden() {
        int gifts = 0;
        // Goes through the goal's single instance, so it needs a running level whose goal is
        // StringGift.
        for (const Ref<StringSegment>& segment : FollowTheString::WinDestroyTilesString::Instance()->StringSegments())
            gifts += segment->HasGift() ? 1 : 0;
        return gifts;
    }
};

TEST_F(Strings, AMatchOnGiftSegmentsSendsEachGiftToTheGoalWhichCountsItOnlyWhenItArrives) {
    // The first number is how many gifts there are, and the rest are places along the string,
    // counted from 1. Places 2, 3 and 4 are the cells (2,1) to (2,3), so (2,0) hides none.
    Start({"B P O G", "P O Y R", "G R R Y"}, {.win = "StringGift(3,2,3,4)", .specials = "String(2,0,2,1,2,2,2,3)"});
    EXPECT_EQ(GiftsHidden(), 3);
    EXPECT_FALSE(SegmentAt({2, 0})->HasGift());
    const int& created = CountOf(TileStringGift::OnTileStringGiftCreated);

    // Brings a red down beside the two in row 2, so the run covers exactly the three gift cells.
    // BeginSwap leaves the cascade for the test to step through.
    ASSERT_TRUE(BeginSwap({1, 3}, {2, 3}));
    ASSERT_TRUE(StepUntil([&] { return created == 3; }));
    EXPECT_TRUE(TileAt({2, 2}).As<TileStringGift>());
    EXPECT_FALSE(IsSettled());
    // Off its cell 0.4 s into its flight, but not counted before it lands.
    ASSERT_TRUE(StepUntil([&] { return !TileAt({2, 2}).As<TileStringGift>(); }));
    // The gift has left the board but not arrived, so progress must still be zero.
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "0 / 3");
    Settle();
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "3 / 3");
    EXPECT_TRUE(Logic().LevelWon());
    EXPECT_EQ(GiftsHidden(), 0);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Strings, ARunThatLeavesASpecialTileOnAGiftCellLosesNeitherTheGiftNorTheSpecial) {
    Start({"Y P O G", "B G R O", "R R Y R"}, {.win = "StringGift(4,1,2,3,4)", .specials = "String(2,0,2,1,2,2,2,3)"});
    const int& created = CountOf(TileStringGift::OnTileStringGiftCreated);
    // Four reds in row 2 cover all four gifts. The run leaves its special tile on (2,2), and the
    // gift there stays hidden under it, so 3 are created and not 4.
    Swap({1, 2}, {2, 2});
    EXPECT_EQ(created, 3);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "3 / 4");
    // Accepts a special tile of either direction, but exactly one row may contain one.
    EXPECT_EQ(std::ranges::count_if(Picture(),
                                    [](const std::string& row) {
                                        return row.find("R-") != std::string::npos ||
                                               row.find("R|") != std::string::npos;
                                    }),
              1);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
    Hit({2, 2});  // the special tile fires, and gives up the gift under it
    EXPECT_EQ(created, 4);
    EXPECT_TRUE(Logic().LevelWon());
}

TEST_F(Strings, AGiftUnderFrostWaitsForTheLastLayer) {
    Start({"R G B", "B Y G", "O 120703 P"}, {.win = "StringGift(1,2)", .specials = "String(2,0,2,1,2,2)"});
    const int& created = CountOf(TileStringGift::OnTileStringGiftCreated);
    ASSERT_TRUE(SegmentAt({2, 1})->HasGift());
    EXPECT_TRUE(SegmentAt({2, 1})->HasFrost());

    // Takes the frost from two layers to one and frees nothing. The second hit removes the last
    // layer and the gift with it.
    Hit({2, 1});
    EXPECT_EQ(created, 0);
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({2, 1})).NumLayers(), 1);
    Hit({2, 1});
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(Logic().LevelWon());
}

TEST_F(Strings, AGiftWhoseLastLayerGoesUnderAStandingTileWaitsForThatTile) {
    Start({"R G B", "B Y G", "O 110703 P"}, {.win = "StringGift(1,2)", .specials = "String(2,0,2,1,2,2)"});
    const int& created = CountOf(TileStringGift::OnTileStringGiftCreated);
    const Ref<NormalTile> standing = TileAt({2, 1});
    // As a sweep does that marked the cell while it stood empty.
    dynamic_cast<LayeredBoardPiece&>(Cell({2, 1})).SetNumLayers(0);
    Step();
    // The layer is gone but the gem still stands there. Creating the gift now would put two tiles
    // in one cell.
    EXPECT_EQ(created, 0);
    EXPECT_EQ(TileAt({2, 1}), standing);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
    Hit({2, 1});
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(Logic().LevelWon());
}

TEST_F(Strings, CustomPlacesGiveAPlaceToTheFirstEntryThatCanTakeIt) {
    // Both outcomes have to turn up among the eight seeds, or one branch below would pass without
    // ever having run.
    bool fiveWentFirst = false, twoWentFirst = false;
    for (seed = 1; seed <= 8; ++seed) {
        Start({"R G B Y", "G B Y R", "B Y R G"},
              {.win = "StringGift(3,2 5,5,5 7)", .specials = "String(0,0,0,1,0,2,0,3,1,3,1,2,1,1,1,0)"});
        const Ref<StringSegment> five = SegmentAt({1, 3});
        ASSERT_TRUE(five->HasGift());
        // Place 5 is (1,3). The three entries are "2 5", "5" and "5 7". If the first takes 5, the
        // second has nothing left and the third falls back on 7, which makes two gifts. If the
        // first takes 2, the second gets 5 and the third 7, which makes three. giftModelIndex
        // tells which entry won the place.
        if (five->giftModelIndex == 0) {
            fiveWentFirst = true;
            EXPECT_EQ(GiftsHidden(), 2);  // the second entry had nothing left
            EXPECT_TRUE(SegmentAt({1, 1})->HasGift());
        } else {
            twoWentFirst = true;
            EXPECT_EQ(five->giftModelIndex, 1);
            EXPECT_EQ(GiftsHidden(), 3);
            EXPECT_EQ(SegmentAt({1, 1})->giftModelIndex, 2);
        }
    }
    EXPECT_TRUE(fiveWentFirst);
    EXPECT_TRUE(twoWentFirst);
}

TEST_F(Strings, EachSegmentShowsTheModelOfItsTurn) {
    // The string starts at (0,2), goes left, turns down and then left again to end at (1,0). That
    // gives two ends and two different corners, and so four different models.
    Start({"R G B", "G B Y"}, {.win = "StringGift(1)", .specials = "String(0,2,0,1,1,1,1,0)"});
    const std::vector<std::pair<BoardCoord, std::string>> models{
        {{0, 2}, "StringSegment3"}, {{0, 1}, "StringSegment2"}, {{1, 1}, "StringSegment1"}, {{1, 0}, "StringSegment4"}};
    for (const auto& [place, model] : models) {
        ASSERT_TRUE(SegmentAt(place)->Model()) << place.Label();
        EXPECT_EQ(SegmentAt(place)->Model()->Name(), model + "(Clone)") << place.Label();
    }
    // The knot that starts the string toward the left is turned a little short of a quarter.
    EXPECT_NEAR(std::remainder(SegmentAt({0, 2})->Model()->LocalEulerAngles().z + 88.5f, 360.0f), 0, 0.01f);
    // The links follow the order in which the string was laid, not the columns: here the previous
    // segment is the one on the right.
    EXPECT_EQ(SegmentAt({0, 1})->Previous(), SegmentAt({0, 2}));
    EXPECT_EQ(SegmentAt({0, 1})->Next(), SegmentAt({1, 1}));
}

TEST_F(Strings, TheValidationRefusesWhatTheStringCannotHold) {
    // Each setup breaks one rule on a board of two rows and three columns. String(0,0,0,5) also
    // makes a jump, but it is reported as off the board, so that check has to win.
    const std::vector<std::pair<BoardSetup, std::string>> faults{
        {{.win = "StringGift(4)", .specials = "String(0,0,0,1,0,2)"}, "4 gifts do not fit on a string of 3"},
        {{.win = "StringGift(1)", .specials = "String(0,0,1,1)"}, "the string jumps from"},
        {{.win = "StringGift(1)", .specials = "String(0,0,0,1,0,0)"}, "crosses the cell"},
        {{.win = "StringGift(1)", .specials = "String(0,0,0,5)"}, "off the board"},
        {{.win = "StringGift(1)"}, "the level lays no string"},
        {{.win = "StringGift(2,1)", .specials = "String(0,0,0,1)"}, "1 places for 2 gifts"},
    };
    for (const auto& [setup, why] : faults) {
        EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel({"? ? ?", "? ? ?"}, setup))),
                    Optional(HasSubstr(why)))
            << setup.specials;
    }
    // Three gifts on a string of three are still accepted: the limit is the length itself.
    EXPECT_EQ(LevelValidator::FindFault(LevelData(
                  MakeLevel({"? ? ?", "? ? ?"}, {.win = "StringGift(3)", .specials = "String(0,0,0,1,1,1)"}))),
              std::nullopt);
}

}  // namespace

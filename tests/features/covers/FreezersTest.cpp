/*
 * Plays moves on small boards and reads the board afterwards, to check that one freezer spreads
 * per move unless the move destroyed a freezer, and that one removed without being destroyed takes
 * no further part.
 */
#include "features/covers/freezer/FreezerController.h"
#include "features/covers/freezer/FreezerTile.h"
#include "support/board/BoardTest.h"

namespace {

class Freezers : public BoardTest {
protected:
    /// Plays one move in a pocket of its own, below the row, and gives the row as it then stands.
    std::string AfterAMove(const std::string& row) {
        // The swap lines up R R R in the third row; the row of X keeps that match from touching
        // the row under test.
        Start({row, "X X X X X", "R G R X X", "B R Y X X"});
        Move({2, 1}, {3, 1});
        return Picture().front();
    }

    void Move(BoardCoord from, BoardCoord to) {
        Swap(from, to);
        Step(2);
        Settle();
    }
};

TEST_F(Freezers, OneSpreadsAfterEachMoveAndSparesSpecialTilesWhileItCan) {
    const std::pair<std::string, std::string> cases[] = {
        {"1400 B G X X", "FreezerTile FreezerTile G X X"},
        {"1400 . X X X", "FreezerTile FreezerTile X X X"},
        {"1400 B* X X X", "FreezerTile FreezerTile X X X"},
        {"B* 1400 X 1400 G", "B* FreezerTile X FreezerTile FreezerTile"},
        {"_ 1400 200 X X", "_ FreezerTile SnowTile X X"},
    };
    // Several seeds, because the outcome must not depend on chance.
    for (seed = 1; seed <= 4; ++seed) {
        for (const auto& [before, after] : cases) EXPECT_EQ(AfterAMove(before), after);
    }
}

TEST_F(Freezers, AMoveThatDestroysOneLetsNoneSpread) {
    // The B below the right freezer is a plain neighbour it could take, so its survival shows that
    // nothing spread.
    Start({"1400 X X X 1400", "R G R X B", "B R Y X G"});
    Move({1, 1}, {2, 1});
    EXPECT_EQ(Picture(), (BoardRows{". X X X FreezerTile", ". . . X B", "B G Y X G"}));
}

TEST_F(Freezers, OneThatIsRemovedOutrightLeavesTheList) {
    Start({"1400 B X", "X X X", "R G R", "B R Y"});
    Factory().ReplaceTile(*TileAt({0, 0}), TileSpawnType::NormalTile, TileColorType::Green);
    EXPECT_TRUE(FreezerController::Instance()->AllFreezers().empty());
    Move({2, 1}, {3, 1});
    EXPECT_EQ(Picture().front(), "G B X");
}

}  // namespace

/*
 * Tests wolves that jump from gem to gem at the end of turns, destroying the plain gem they land
 * on, while their goal keeps supplying new ones. The shared WolfController instance holds the list
 * of living wolves and the number still to be created, and the tests read both after destroying
 * wolves by hand. SpendMove plays a whole turn for tests that count turns; others set the jumping
 * state directly or break off in the middle of a jump.
 */
#include "board/goals/WinConditionList.h"
#include "features/creatures/wolves/WinDestroyTilesWolf.h"
#include "features/creatures/wolves/WolfController.h"
#include "features/creatures/wolves/WolfTile.h"
#include "support/board/BoardTest.h"

namespace {

class WolfTest : public BoardTest {
protected:
    // Returns a copy of the list, so destroying a wolf taken from it cannot disturb the caller's
    // vector.
    static std::vector<Ref<WolfTile>> Wolves() { return WolfController::Instance()->allWolves; }
    static std::vector<BoardCoord> Places() {
        std::vector<BoardCoord> places;
        for (const Ref<WolfTile>& wolf : Wolves()) places.push_back(wolf->BoardPiece()->BoardPosition());
        return places;
    }
    static Ref<WinDestroyTilesWolf> Goal() { return Logic().winConditions->Get<WinDestroyTilesWolf>(); }
    /// Wolves jump after the board has settled, and unsettle it.
    void FinishTurn() {
        Wait(1);
        Settle();
    }
    // Plays the first move found. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void SpendMove() {
        const std::vector<Move> moves = FindMoves();
        ASSERT_FALSE(moves.empty());
        Swap(moves.front().from, moves.front().to);
        FinishTurn();
    }
};

const BoardRows wolfBoard{"R G R Y P", "G B Y P R", "B Y P B G", "Y P R G B", "P R G Y R"};

TEST_F(WolfTest, TheGoalKeepsUpToItsMostOnTheBoardButNeverMoreThanAreStillNeeded) {
    // Three wolves are to be destroyed, with at most two on the board at once.
    Start(wolfBoard, {.refills = true, .reshuffles = true, .win = "Wolves(3,2)", .lose = "Moves(30)"});
    ASSERT_EQ(Wolves().size(), 2u);
    EXPECT_EQ(Factory().NumSpawnedTiles(TileSpawnType::WolfTile), 2);

    // The next turn's end brings one more.
    Wolves().front()->Destroy();
    // One of three is gone, so two are still needed. One is on the board, which leaves one to
    // create.
    EXPECT_EQ(Goal()->NumWolfTilesToDestroy(), 2);
    EXPECT_EQ(WolfController::Instance()->noOfWolfTilesToCreate, 1);
    Wait(2);
    Settle();
    EXPECT_EQ(Wolves().size(), 2u);
    EXPECT_EQ(WolfController::Instance()->noOfWolfTilesToCreate, 0);

    // Two are needed and two are there: none comes for the next.
    Wolves().front()->Destroy();
    // Now one is needed and one is there, so nothing is queued even though the board has room for
    // two.
    EXPECT_EQ(WolfController::Instance()->noOfWolfTilesToCreate, 0);
    SpendMove();
    EXPECT_EQ(Wolves().size(), 1u);
    Wolves().front()->Destroy();
    ASSERT_TRUE(StepUntil([] { return Logic().IsWinReported(); }, 5));
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "3 / 3");
}

TEST_F(WolfTest, OnlyPlainGemsAreLandedOnAndTheOneLandedOnIsDestroyed) {
    // Two cells hold plain gems; the rest hold special tiles.
    Start({"R- B| G", "Y| 1 P|", "B- O* R|"}, {.win = "Wolves(1,1)", .lose = "Moves(9)"});
    const std::vector<BoardCoord> plain{{0, 2}, {1, 1}};
    ASSERT_EQ(Wolves().size(), 1u);
    const Ref<WolfTile> wolf = Wolves().front();
    const BoardCoord first = wolf->BoardPiece()->BoardPosition();
    ASSERT_THAT(plain, testing::Contains(first));
    // The wolf may start on either plain gem, so the landing place is worked out from where it
    // turned up.
    const BoardCoord other = first == plain[0] ? plain[1] : plain[0];
    const int& destroyed = CountOf(Match3Tile::OnAnyTileDestroyed);

    wolf->SetAnimState(WolfTile::WolfAnimState::Jumping);
    Wait(1);
    EXPECT_EQ(wolf->BoardPiece()->BoardPosition(), other);
    // The jump destroys just the gem landed on; the wolf leaving its old cell is not a
    // destruction.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(wolf->AnimState(), WolfTile::WolfAnimState::Idle);

    // The special tiles are never landed on, wherever they have fallen.
    const auto countSpecials = [] {
        return std::ranges::count_if(Logic().Board().Cells(), [](const Ref<Match3BoardPiece>& cell) {
            // The wolf is left out by type, so that it is not taken for one of the special tiles.
            return cell->HasTile() && !cell->Tile()->IsPlain() && !cell->Tile().Is<WolfTile>();
        });
    };
    const auto specials = countSpecials();
    EXPECT_EQ(specials, 7);
    // No plain gem is left by now: the wolf took the place of one and crushed the other, and there
    // are no refills. These jumps must still spare all seven special tiles.
    for (int jump = 0; jump < 3; ++jump) {
        wolf->SetAnimState(WolfTile::WolfAnimState::Jumping);
        Wait(1);
        EXPECT_EQ(countSpecials(), specials);
    }
}

TEST_F(WolfTest, ACountdownOfTwoJumpsEverySecondMoveHoweverManyMovesATurnCounted) {
    Start(wolfBoard, {.refills = true, .reshuffles = true, .win = "Wolves(3,1)", .lose = "Moves(30)"});
    const Ref<WolfTile> wolf = Wolves().front();
    // One value is what the countdown returns to after a jump, the other is where it stands now.
    // Two turns then run 2, 1, jump, and back to 2.
    wolf->turnsToJump = 2;
    wolf->SetTurnsLeftToJump(2);
    const int& jumps = CountOf(WolfTile::OnWolfTileFinishJump);
    SpendMove();
    EXPECT_EQ(jumps, 0);
    EXPECT_EQ(wolf->TurnsLeftToJump(), 1);
    SpendMove();
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(wolf->TurnsLeftToJump(), 2);

    WolfController& controller = *WolfController::Instance();
    // Even with two moves counted, one call takes a single turn off, from 2 to 1, instead of
    // jumping at once.
    controller.newMoveCounter = 2;
    controller.TryJump();
    EXPECT_EQ(wolf->TurnsLeftToJump(), 1);
}

TEST_F(WolfTest, OneDestroyedInMidJumpLandsNowhereAndTakesNoFurtherState) {
    Start(wolfBoard, {.refills = true, .reshuffles = true, .win = "Wolves(3,1)", .lose = "Moves(30)"});
    const Ref<WolfTile> wolf = Wolves().front();
    const BoardCoord place = wolf->BoardPiece()->BoardPosition();
    const std::vector<Move> moves = FindMoves();
    ASSERT_TRUE(BeginSwap(moves.front().from, moves.front().to));
    // The wolf is caught in the air by stepping from BeginSwap, then given two more steps so that
    // it is well under way.
    ASSERT_TRUE(StepUntil([&] { return wolf->IsInTheAir(); }, 5));
    Step(2);
    const int& landed = CountOf(WolfTile::OnWolfTileFinishJump);
    wolf->Destroy();
    // What goes from here on is only where the wolf that replaces it comes in.
    const int& crushed = CountOf(Match3Tile::OnAnyTileDestroyed);
    const int& replaced = CountOf(WolfTile::OnWolfTileCreated);
    EXPECT_EQ(wolf->AnimState(), WolfTile::WolfAnimState::Destroying);
    // Destroying is final: a later request to jump is ignored.
    wolf->SetAnimState(WolfTile::WolfAnimState::Jumping);
    EXPECT_EQ(wolf->AnimState(), WolfTile::WolfAnimState::Destroying);
    Wait(2);
    Settle();
    EXPECT_FALSE(wolf);
    EXPECT_EQ(landed, 0);
    // Each new wolf takes the place of one gem. A landing by the destroyed wolf would crush one
    // more and make the numbers differ.
    EXPECT_EQ(crushed, replaced);
    EXPECT_TRUE(TileAt(place));
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

}  // namespace

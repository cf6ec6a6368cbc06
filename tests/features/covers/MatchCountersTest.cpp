/*
 * Drives counter cells on small boards built from text rows, where the specials string names the
 * cells that count. Swaps and hits destroy tiles on a counter, and the tests then compare two
 * event tallies with the sprite on its dial. Counter and Dial go through a reference cast, so they
 * throw when the cell asked for is not a counter.
 */
#include "engine/render/SpriteRenderer.h"
#include "features/covers/counters/MatchCounterBoardPiece.h"
#include "support/board/BoardTest.h"

namespace {

class MatchCounters : public BoardTest {
protected:
    static MatchCounterBoardPiece& Counter(BoardCoord position) {
        return dynamic_cast<MatchCounterBoardPiece&>(Cell(position));
    }
    static std::string Dial(BoardCoord position) {
        return Counter(position).boardPieceRenderer->GetComponent<SpriteRenderer>()->sprite->Name();
    }
};

TEST_F(MatchCounters, ItCountsTheTilesDestroyedOnItUpToItsLimitAndAnnouncesTheLimitOnce) {
    Start({"R G R B", "G B G Y", "Y P Y O"}, {.refills = true, .specials = "Cell(1,1,MatchCounterBoardPiece)"});
    // CountOf returns a reference whose number goes on rising as the event is raised; copied into
    // a plain int, it would miss whatever happens after this line.
    const int& counted = CountOf(MatchCounterBoardPiece::OnNewMatch);
    const int& full = CountOf(MatchCounterBoardPiece::OnMatchesLimitReached);
    // Greens along the second row, through the counter.
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(Dial({1, 1}), "counter_dial1");
    Hit({1, 1});
    EXPECT_EQ(full, 0);
    Hit({1, 1});
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(full, 1);
    // The swap and two hits made 1 + 1 + 1 = 3, the limit. This fourth destruction must move
    // neither tally.
    Hit({1, 1});
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(Counter({1, 1}).MatchesCount(), 3);
    EXPECT_EQ(Dial({1, 1}), "counter_dial3");
}

TEST_F(MatchCounters, CoversThatOnlyLoseALayerOrBreakAreNotCounted) {
    Start({"400 R", "102 G"}, {.specials = "Cell(0,0,MatchCounterBoardPiece);Cell(1,0,MatchCounterBoardPiece)"});
    const int& counted = CountOf(MatchCounterBoardPiece::OnNewMatch);
    // Three hits use up the 400 tile, as the next check shows, yet its disappearance is not
    // counted.
    for (int hit = 0; hit < 3; ++hit) Hit({0, 0});
    EXPECT_FALSE(TileAt({0, 0}));
    Hit({1, 0});
    EXPECT_EQ(counted, 0);
    // The plain gem that the ice leaves behind counts like any other.
    Hit({1, 0});
    EXPECT_EQ(counted, 1);
}

TEST_F(MatchCounters, OneWithALimitOfNoneIsFullFromTheStart) {
    AddLevelTemplate("EmptyMatchCounter",
                     R"({"extends": "MatchCounterBoardPiece", "MatchCounterBoardPiece": {"matchesLimit": 0}})");
    Start({"R G", "B Y"}, {.refills = true, .specials = "Cell(0,0,EmptyMatchCounter)"});
    const int& counted = CountOf(MatchCounterBoardPiece::OnNewMatch);
    const int& full = CountOf(MatchCounterBoardPiece::OnMatchesLimitReached);
    Hit({0, 0});
    EXPECT_EQ(counted + full, 0);
    EXPECT_EQ(Dial({0, 0}), "counter_dial3");
}

}  // namespace

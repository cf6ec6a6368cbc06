/*
 * Checks a player's swap from the first attempt to the end of the turn, along with the parts that
 * take part in it: match finding, scoring, neighbour listeners and sounds. Most tests draw a
 * board, swap or remove tiles and then look at the picture, the score or the order of events.
 * Match finding is also tested on its own, on a board that is built but not started, so that
 * nothing falls or is destroyed between scans.
 */
#include "board/goals/ScoreSystem.h"
#include "board/turn/Holds.h"
#include "board/turn/NeighbourMatchesListener.h"
#include "board/view/Match3BoardAnimations.h"
#include "engine/audio/Sound.h"
#include "support/board/BoardTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SwapTest : public BoardTest {
protected:
    // Call this after Start: it reaches into the current level for the move event, and what
    // happened while the board was set up stays out of the list.
    void RecordTurn() {
        using Game = Match3BoardGameLogic;
        Record(Game::OnTryingToSwitchTiles, "trying");
        Record(Game::OnUserStartedTilesSwitch, "started");
        Record(Game::OnUserTilesSwitchBad, "bad");
        Record(Game::OnUserTilesSwitchGood, "good");
        Record(Logic().loseConditions->OnNewMove, "move");
        Record(Game::OnDestroyLastFoundMatches, "batch");
        Record(Game::OnStableBoard, "stable");
        Record(Game::OnPostStableBoard, "post");
        Record(Game::OnPostStableBoardComplete, "complete");
    }

    template <class AnyEvent>
    void Record(AnyEvent& event, const char* name) {
        event.Subscribe(this, [this, name] { events.push_back(name); });
    }

    std::vector<std::string> events;
};

TEST_F(SwapTest, ASwapThatMakesARunSpendsAMoveAndEndsTheTurnOnce) {
    Start({"R G R", "B R B"});
    RecordTurn();
    // The swap turns the rows into R R R and B G B, so the top row is matched and nothing is left
    // above to fall.
    Swap({0, 1}, {1, 1});

    EXPECT_THAT(events, ElementsAre("trying", "started", "good", "move", "batch", "stable", "post", "complete"));
    EXPECT_THAT(Picture(), ElementsAre(". . .", "B G B"));
    // The points are added as the tiles leave, by when the batch has raised the multiplier.
    EXPECT_EQ(Score(), 3 * (60 + 50));
}

TEST_F(SwapTest, TheSwapAnimationsStandOnTheRendererAndTheBoardThatItBuilt) {
    Start({"R G R", "B R B"});
    const Match3BoardAnimations& animations = *Logic().BoardAnimations();
    ASSERT_TRUE(animations.boardRenderer && animations.boardData);
    EXPECT_EQ(&animations.boardRenderer->Board(), &Logic().Board());
    EXPECT_EQ(&*animations.boardData, &Logic().Board());
}

TEST_F(SwapTest, ASwapThatMakesNoRunIsUndoneForFree) {
    Start({"R G R", "B Y B"});
    RecordTurn();
    // The top row becomes G R R, which is no run. The tiles go back, no move is recorded, and yet
    // the turn is closed with the same three events as a good one.
    Swap({0, 0}, {0, 1});

    EXPECT_THAT(events, ElementsAre("trying", "started", "bad", "stable", "post", "complete"));
    EXPECT_THAT(Picture(), ElementsAre("R G R", "B Y B"));
    EXPECT_THAT(FindLooseEnds(), IsEmpty());
}

TEST_F(SwapTest, OnlyFreeNeighboursCanBeSwapped) {
    Start({"R G . B", "B Y O P"});
    // Refused in turn are a diagonal pair, an empty cell and a step off the left edge.
    EXPECT_FALSE(BeginSwap({0, 0}, {1, 1}));
    EXPECT_FALSE(BeginSwap({0, 1}, {0, 2}));
    EXPECT_FALSE(Logic().TryToMoveTile(TileAt({0, 0}), TileMoveDirection::Left));

    // These two cells are side by side and filled, so the frozen tile is the one reason to refuse
    // the swap.
    ASSERT_TRUE(TileAt({1, 3})->Freeze());
    EXPECT_FALSE(BeginSwap({1, 2}, {1, 3}));
    Logic().Board().isPieceCovered = [](BoardCoord cell) { return cell == BoardCoord{1, 2}; };
    EXPECT_FALSE(BeginSwap({1, 1}, {1, 2}));

    EXPECT_TRUE(Logic().TryToMoveTile(TileAt({0, 0}), TileMoveDirection::Bottom));
    // The tile at [0,0] is still taken up by the swap just begun, so it cannot join another.
    EXPECT_FALSE(BeginSwap({0, 1}, {0, 0}));
}

TEST_F(SwapTest, ACascadeIsOneTurnAndRaisesTheMultiplier) {
    Start({"B .", "R .", "R .", "G R", "B Y", "B O"});
    RecordTurn();
    // R joins the two above it in rows 1 to 3. Once they are gone, the B from the top falls to row
    // 3 and completes a run with the two below it.
    Swap({3, 1}, {3, 0});
    EXPECT_THAT(events,
                ElementsAre("trying", "started", "good", "move", "batch", "batch", "stable", "post", "complete"));
    EXPECT_EQ(movesSpent, 1);
    // The multiplier goes up with the batch: 3 * 110 for the first and 3 * 160 for the second give
    // 810.
    EXPECT_EQ(Score(), 3 * (60 + 50) + 3 * (60 + 100));
    // With no further matches the multiplier has dropped back to 1 by then.
    Wait(2.1f);
    EXPECT_EQ(ScoreSystem::Instance()->Multiplier(), 1);
}

TEST_F(SwapTest, ATileThatLosesItsPartnerAtAnyMomentComesToRestOnACell) {
    for (int frames = 0; frames < 14; ++frames) {
        // Each of the two swapped tiles is removed after 0 to 13 frames, which makes 28 runs. The
        // survivor may be between two cells at that moment and must still find one.
        for (const int lost : {0, 1}) {
            SCOPED_TRACE(fmt::format("tile {} after {} frames", lost, frames));
            Start({"R G B"});
            const Ref<NormalTile> victim = TileAt({0, lost});
            ASSERT_TRUE(BeginSwap({0, 0}, {0, 1}));
            Step(frames);
            victim->Destroy();
            Settle();
            EXPECT_EQ(Logic().Board().Tiles().size(), 2U);
            EXPECT_THAT(FindLooseEnds(), IsEmpty());
        }
    }
}

TEST_F(SwapTest, ACheckOnAQuietBoardIsSilentUnlessItWasUnsettled) {
    Start({"R G B"});
    // This has to be a reference: the counter behind it goes on counting, while a copy would stay
    // at 0.
    const int& turns = CountOf(Match3BoardGameLogic::OnStableBoard);
    Logic().TryCheckStableBoard();
    Settle();
    EXPECT_EQ(turns, 0);
    // Now a turn is due, but it is not closed at once: after a quarter of a second the count is
    // still 0.
    Logic().UnsettleBoard();
    Wait(0.25f);
    EXPECT_EQ(turns, 0);
    Settle();
    EXPECT_EQ(turns, 1);
}

TEST_F(SwapTest, AHoldOrAFrozenTileKeepsTheTurnOpen) {
    Start({"R G B"});
    const int& turns = CountOf(Match3BoardGameLogic::OnStableBoard);
    std::vector<BoardHold> holds(2);
    Logic().TryCheckStableBoard();
    // One of two holds is released, and the one that is left must be enough to keep the turn open.
    holds.pop_back();
    Wait(2);
    EXPECT_EQ(turns, 0);

    // Frozen before the last hold goes, so that there is no moment in which the turn could end.
    TileAt({0, 0})->Freeze();
    holds.clear();
    Wait(2);
    EXPECT_EQ(turns, 0);
    Hit({0, 0});
    EXPECT_EQ(turns, 1);
}

TEST_F(SwapTest, CrossingRunsAreCountedOnBothAxesAndAnnouncedOnce) {
    Load({"R G B", "R B G", "R R R"});
    BuildBoard();
    const int& announced = CountOf(MatchesFinder::OnNewMatch);
    MatchesFinder finder(Logic().Board());
    ASSERT_TRUE(finder.FindMatches());
    // The second scan finds the same runs again and must not announce them again.
    ASSERT_TRUE(finder.FindMatches());

    EXPECT_EQ(announced, 1);
    // The column and the row have five tiles between them, but the corner is listed for both,
    // which makes six.
    EXPECT_EQ(finder.LastFoundMatches().size(), 6U);
    const MatchCount corner = TileAt({2, 0})->matchCount;
    // Two tiles lie above the corner and two to its right, and the corner itself is not counted.
    EXPECT_EQ(corner.vertical.before, 2);
    EXPECT_EQ(corner.horizontal.after, 2);
    EXPECT_FALSE(TileAt({1, 1})->IsMatched());
}

// A quiet board is not scanned again while it looks the same, so each of these changes must be seen.
TEST_F(SwapTest, AQuietBoardThatChangesInPlaceIsScannedAgain) {
    Load({"R G B", "B G R", "R B R"});
    BuildBoard();
    MatchesFinder finder(Logic().Board());
    ASSERT_FALSE(finder.FindMatches());

    // Completes a column of three greens, without any tile being moved, added or removed.
    TileAt({2, 1})->SetTileColor(TileColorType::Green);
    ASSERT_TRUE(finder.FindMatches());
    EXPECT_EQ(finder.LastFoundMatches().size(), 3U);

    // The colours are unchanged, so a scan that compared colours alone would miss this. The marks
    // from the last run must go as well.
    TileAt({2, 1})->SetCanBeMatched(false);
    EXPECT_FALSE(finder.FindMatches());
    EXPECT_FALSE(TileAt({0, 1})->IsMatched());
    TileAt({2, 1})->SetCanBeMatched(true);
    EXPECT_TRUE(finder.FindMatches());

    // Another finder's runs leave their marks on the tiles, which a scan of this one clears.
    TileAt({2, 1})->SetTileColor(TileColorType::Blue);
    ASSERT_FALSE(finder.FindMatches());
    TileAt({2, 1})->SetTileColor(TileColorType::Green);
    ASSERT_TRUE(MatchesFinder(Logic().Board()).FindMatches());
    // The colours are now back to those of this finder's last quiet scan, and the marks left by
    // the other finder are what differs.
    TileAt({2, 1})->SetTileColor(TileColorType::Blue);
    ASSERT_FALSE(finder.FindMatches());
    EXPECT_FALSE(TileAt({0, 1})->IsMatched());
}

TEST_F(SwapTest, ANeighbourListenerFollowsItsTileAndLeavesTheCellsItJoined) {
    Start({"R G", "B Y", "O P", "G R"});
    const Ref<NormalTile> tile = TileAt({0, 0});
    const auto listener = tile->Object().AddComponent<NeighbourMatchesListener>();
    const int& heard = CountOf(listener->OnNeighborTileDestroy);
    // Gives the newly added component a frame before the first tile is removed.
    Step();
    Hit({1, 0});
    EXPECT_EQ(heard, 1);
    // R has fallen to [1,0], so [1,1] is a neighbour now, though it was not one when the listener
    // was added.
    Hit({1, 1});
    EXPECT_EQ(heard, 2);

    // Moved without any event, it must still let go of the old neighbours.
    tile->SetBoardPieceRef(Cell({3, 1}));
    listener->ListenNeighborMatches(false);
    // Raised by hand on a cell that the listener had joined. If it looked up its neighbours afresh
    // to leave them, it would leave those of [3,1] and still hear this one.
    Cell({1, 1}).RaiseEventTileDestroyed(*TileAt({1, 1}));
    EXPECT_EQ(heard, 2);
}

TEST_F(SwapTest, ANeighbourListenerHearsOnlyWhenAskedAndKeepsToTheCellsItIsGiven) {
    Start({"R G B", "Y O P", "G B R"});
    const Ref<NormalTile> tile = TileAt({1, 1});
    const Ref<NeighbourMatchesListener> listener = NeighbourMatchesListener::AddTo(*tile);
    const int& heard = CountOf(listener->OnNeighborTileDestroy);
    Step();
    Hit({0, 1});
    EXPECT_EQ(heard, 0) << "it waits to be asked";

    // The two given cells touch the tile only at its corners, so the neighbours do not count here:
    // [1,0] stays unheard and [2,2] is heard.
    listener->ListenTo({Cell({0, 0}), Cell({2, 2})});
    EXPECT_EQ(listener->Cells().size(), 2u);
    Hit({1, 0});
    EXPECT_EQ(heard, 0);
    Hit({2, 2});
    EXPECT_EQ(heard, 1);

    // The four direct neighbours replace the given cells; if they were added to them, there would
    // be six.
    listener->ListenNeighborMatches(true);
    EXPECT_EQ(listener->Cells().size(), 4u);
    listener->ListenNeighborMatches(false);
    EXPECT_FALSE(listener->IsListening());
    EXPECT_TRUE(listener->Cells().empty());
}

TEST_F(SwapTest, ALevelSoundsEachMomentOnceAndTheComboFollowsTheMultiplierUpToItsTop) {
    std::vector<std::string> posted;
    Sound::OnPosted.Subscribe(this, [&posted](const std::string& name) { posted.push_back(name); });
    const auto count = [&posted](std::string_view prefix) {
        return std::ranges::count_if(posted, [prefix](const std::string& name) { return name.starts_with(prefix); });
    };
    // The second level's sound handler is the only one left listening.
    for (const int level : {1, 2}) {
        Start({"R G R", "B R B"});
        // Drops whatever was posted while the level started, so that just the swap is counted.
        posted.clear();
        Swap({0, 1}, {1, 1});
        EXPECT_EQ(count("swap_sfx"), 1) << "level " << level;
        // One sound for each of the three matched tiles. If the first level's handler still
        // listened, the counts would double in the second round.
        EXPECT_EQ(count("match_sfx"), 3) << "level " << level;
        EXPECT_EQ(count("Combo"), 1) << "level " << level;
    }

    ScoreSystem::Instance()->ResetMultiplier();
    for (int multiplier = 1; multiplier <= 12; ++multiplier) {
        posted.clear();
        Match3BoardGameLogic::OnDestroyLastFoundMatches.Raise();
        // The number in the name stops at 10, so multipliers 11 and 12 both post Combo10_Sfx.
        EXPECT_THAT(posted, ElementsAre(fmt::format("Combo{}_Sfx", std::min(multiplier, 10))));
        ScoreSystem::Instance()->IncreaseMultiplier();
    }
    // The callback refers to a local variable, so it has to be removed before that variable goes
    // out of scope.
    Sound::OnPosted.UnsubscribeAll(this);
}

}  // namespace

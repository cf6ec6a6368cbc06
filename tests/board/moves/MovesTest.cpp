/*
 * Checks the search for possible moves, the hint that shows one, and the reshuffle of a board that
 * has none. Boards are drawn as rows of letters and time is stepped by hand, so a test can look at
 * a shuffle midway. The search runs through a finder built anew over the current board, while
 * shuffles are followed through static events. One handler, subscribed before each test body,
 * copies the board at the moment a shuffle finishes.
 */
#include "board/input/TileSwitchInput.h"
#include "board/moves/BoardShuffleController.h"
#include "board/moves/NoMoreMovesDetector.h"
#include "board/moves/PossibleMatchesController.h"
#include "board/turn/Holds.h"
#include "support/board/BoardTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// No swap makes a run here.
const BoardRows deadlock{"R G B Y", "B Y R G", "R G B Y", "B Y R G"};

class MovesTest : public BoardTest {
protected:
    static std::vector<BoardCoord> FirstMove() {
        PossibleMatchesFinder finder(Logic().Board());
        std::vector<BoardCoord> cells;
        if (!finder.FindFirstPossibleMatch()) return cells;
        for (const Ref<NormalTile>& tile : finder.FoundPossibleMatch())
            cells.push_back(tile->BoardPiece()->BoardPosition());
        return cells;
    }

    static bool HasRun() { return MatchesFinder(Logic().Board()).FindMatches(); }
    static bool IsHintShown() { return PossibleMatchesController::Instance()->MatchHintVisible(); }

    /// The board as it stands when the reshuffle ends, before any run that it left is destroyed.
    BoardRows Reshuffle() {
        BoardShuffleController::Instance()->RaiseBoardShuffleRequiredEvent();
        EXPECT_TRUE(StepUntil([] { return !BoardShuffleController::IsReshuffling(); }, 2));
        return pictureAfterReshuffle;
    }

    void SetUp() override {
        BoardShuffleController::OnBoardShuffleFinished.Subscribe(this, [this] { pictureAfterReshuffle = Picture(); });
    }

    BoardRows pictureAfterReshuffle;
};

TEST_F(MovesTest, TheSearchGivesTheThreeTilesOfTheFirstMove) {
    Start({"G Y R", "R R B"});
    EXPECT_THAT(FirstMove(), ElementsAre(BoardCoord{0, 2}, BoardCoord{1, 0}, BoardCoord{1, 1}));
    TileAt({0, 2})->isUserMoveable = false;
    EXPECT_THAT(FirstMove(), IsEmpty());

    Start({"G R B", "R Y R"});
    // The move on this board is R at (0,1) going down between the other two. With a green bomb
    // selected the search does not report it, and with a red one it does, so the selection narrows
    // which moves count.
    Logic().powerups.selection = {.powerBomb = 1, .powerBombColor = TileColorType::Green};
    EXPECT_THAT(FirstMove(), IsEmpty());
    Logic().powerups.selection.powerBombColor = TileColorType::Red;
    EXPECT_EQ(FirstMove().size(), 3U);
}

TEST_F(MovesTest, TheSearchFindsAMoveExactlyWhenTryingEverySwapDoes) {
    int boardsWithMove = 0;
    for (seed = 1; seed <= 300; ++seed) {
        RandomSource random(seed);
        BoardRows rows(4);
        for (std::string& row : rows) {
            for (int col = 0; col < 4; ++col) row += {"RGBYOX"[random.Range(0, 6)], ' '};
        }
        Load(rows);
        BuildBoard();
        Logic().SetBoardEnabledState(true);
        if (HasRun()) continue;
        EXPECT_EQ(FirstMove().empty(), FindMoves().empty()) << Strings::Join(rows, "\n");
        boardsWithMove += FindMoves().empty() ? 0 : 1;
    }
    // The lower bound guards against a comparison that agreed merely because hardly a board in the
    // sample had a move.
    EXPECT_GT(boardsWithMove, 50);
    EXPECT_LT(boardsWithMove, 250);
}

TEST_F(MovesTest, ANewBoardHasAMoveAndNoRun) {
    for (seed = 1; seed <= 100; ++seed) {
        Load({"? ? ? ?", "? _ ? ?", "? ? ? ?", "? ? ? ?"}, {.maxColors = 3 + static_cast<int>(seed % 4)});
        BuildBoard();
        Logic().SetBoardEnabledState(true);
        EXPECT_FALSE(HasRun()) << seed;
        EXPECT_FALSE(FindMoves().empty()) << seed;
    }
}

TEST_F(MovesTest, SetUpKeepsFixedTilesAndRecoloursOthersWithinTheirChoice) {
    for (seed = 1; seed <= 20; ++seed) {
        Load({"R R R X (3|4) (3|4) (3|4)"});
        BuildBoard();
        // For three cells of G and Y the four patterns turn away just G G G and Y Y Y: G G Y, for
        // one, fits the third. The fixed R R R has to stay although it is a run.
        EXPECT_THAT(Picture().front(), testing::MatchesRegex("R R R X (G Y .|Y G .|. G Y|. Y G)"));
    }
}

TEST_F(MovesTest, AHintShowsAfterFourQuietSecondsAndGoesWhenTheBoardStirs) {
    Start({"G Y R", "R R B"});
    Wait(3.8f);
    EXPECT_FALSE(IsHintShown());
    Wait(0.4f);
    EXPECT_TRUE(IsHintShown());
    EXPECT_EQ(Cell({0, 2}).Object().ChildCount(), Cell({0, 0}).Object().ChildCount() + 1);

    // Holds add up. With one of the two gone the hint stays hidden, and when the last goes it is
    // back at once, without another four seconds of quiet.
    std::vector<HintHold> holds(2);
    holds.pop_back();
    EXPECT_FALSE(IsHintShown());
    holds.clear();
    EXPECT_TRUE(IsHintShown());

    isInTutorial = true;
    Swap({0, 0}, {0, 1});
    Wait(6);
    EXPECT_FALSE(IsHintShown());
    isInTutorial = false;
    // Swapping G with Y made no run, so the red move is still there. As 0.6 seconds is far short
    // of four, the quiet time that passed during the tutorial must have counted.
    Wait(0.6f);
    EXPECT_TRUE(IsHintShown());
}

TEST_F(MovesTest, ABoardWithoutAMoveIsReshuffledWithTheInputOff) {
    Load(deadlock, {.reshuffles = true});
    BuildBoard();
    Logic().StartGame();
    std::vector<bool> outcomes;
    BoardShuffleController::OnBoardShuffleWithMatch.Subscribe(this, [&](bool hasMove) { outcomes.push_back(hasMove); });
    ASSERT_TRUE(StepUntil(BoardShuffleController::IsReshuffling, 1));
    // The shuffle reports its outcome within two seconds, so this looks at it shortly before the
    // end, when the input must still be off.
    Wait(1.8f);
    EXPECT_FALSE(TileSwitchInput::Instance()->Object().IsActive());
    EXPECT_FALSE(BeginSwap({0, 0}, {0, 1}));
    Wait(0.2f);
    EXPECT_THAT(outcomes, ElementsAre(true));
    Settle();
    EXPECT_THAT(FindLooseEnds(), IsEmpty());
    for (const Ref<NormalTile>& tile : Logic().Board().Tiles()) {
        EXPECT_TRUE(Approximately(tile->tileModelTransform->LocalScale(), tile->defaultModelLocalScale));
    }
}

TEST_F(MovesTest, TheMoveCheckWaitsForASwapInFlight) {
    Start({"G Y R", "R R B"}, {.reshuffles = true});
    // CountOf hands out a reference to a running count, so the value read at the end includes
    // events raised after this line.
    const int& goodSwaps = CountOf(Match3BoardGameLogic::OnUserTilesSwitchGood);
    ASSERT_TRUE(BeginSwap({0, 2}, {1, 2}));
    Match3BoardGameLogic::OnStableBoard.Raise();
    EXPECT_FALSE(BoardShuffleController::IsReshuffling());
    Settle();
    EXPECT_EQ(goodSwaps, 1);
    EXPECT_THAT(FindLooseEnds(), IsEmpty());
}

TEST_F(MovesTest, AReshuffleThatReportsAMoveHasMadeOne) {
    for (seed = 1; seed <= 60; ++seed) {
        Start(deadlock);
        bool isPlayable = false;
        BoardShuffleController::OnBoardShuffleFinished.Subscribe(
            &Logic(), [&] { isPlayable = HasRun() || !FindMoves().empty(); });
        Reshuffle();
        EXPECT_TRUE(isPlayable) << seed;
    }
}

TEST_F(MovesTest, AReshuffleEndsWhicheverTileDiesInIt) {
    // The moments fall inside the shuffle, which the test of the input shows still running after
    // 1.8 seconds, so the tile dies at three different stages.
    for (const float moment : {0.5f, 1.2f, 1.6f}) {
        Start(deadlock);
        BoardShuffleController::Instance()->RaiseBoardShuffleRequiredEvent();
        Wait(moment);
        TileAt({3, 3})->TileDestroy(false);
        Settle();
        EXPECT_FALSE(BoardShuffleController::IsReshuffling());
        EXPECT_THAT(FindLooseEnds(), IsEmpty());
    }
}

TEST_F(MovesTest, AReshuffleKeepsColoursOnTheirIslandsAndIgnoredOnesInPlace) {
    for (seed = 1; seed <= 10; ++seed) {
        // The X column cuts the board in two, with R and G to its left and B and Y to its right.
        // The patterns fail if a colour crosses over, and the third also wants O directly before
        // X, where it began.
        Start({"R G R X B Y B", "G R G X Y B Y", "R G O X B Y B"},
              {.spawners = {"(2|3) (2|3) (2|3) 0 (4|6) (4|6) (4|6)"},
               .specials = "BoardShuffleColourIgnoreController(orange)"});
        EXPECT_THAT(Reshuffle(),
                    ElementsAre(testing::MatchesRegex("[RG ]*X[BY ]*"), testing::MatchesRegex("[RG ]*X[BY ]*"),
                                testing::MatchesRegex("[RG ]*O X[BY ]*")));
    }
}

TEST_F(MovesTest, TheDetectorHaltsReshufflesAfterThreeInVainUntilATileIsDestroyed) {
    Start({"R G"});
    Spawn<NoMoreMovesDetector>();
    const int& reshuffles = CountOf(BoardShuffleController::OnBoardShuffleRequired);
    BoardShuffleController::Instance()->SetEnabled(true);
    // Two tiles can never form a run, so each shuffle is in vain. Twenty seconds would be enough
    // for more than three of them, so a count of three shows that the detector stopped by itself.
    Wait(20);
    EXPECT_EQ(reshuffles, 3);
    TileAt({0, 0})->Destroy();
    Wait(20);
    EXPECT_EQ(reshuffles, 4);
}

}  // namespace

TEST_F(MovesTest, AHintControllerWithoutABoardSaysSo) {
    Spawn<Match3BoardGameLogic>("Logic");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("[Match3BoardGameLogic] There is no level to load"));
    Spawn<PossibleMatchesController>("Hints");
    Step();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[PossibleMatchesController] possibleMatchesFinder.Board was not initialized succesfully! "
                            "It's NULL!"));
}

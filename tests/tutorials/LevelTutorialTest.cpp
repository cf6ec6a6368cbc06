/*
 * Runs a level's tutorial step on a real board and checks what it does to the swap input, the
 * hints and the preferences. The fixture aims the first step at one swap; the tests then show the
 * tutorial, try swaps on the input's filter, and see that the locks and hints are given back once
 * the step is done.
 */
#include "board/input/TileSwitchInput.h"
#include "board/moves/PossibleMatchesController.h"
#include "board/turn/Holds.h"
#include "engine/assets/Preferences.h"
#include "support/board/BoardTest.h"
#include "tutorials/level/TutorialsSystem.h"
#include "ui/TutorialHooks.h"

namespace {

/// A level's own tutorial of one swap, on a board where swapping the green at the top down makes a run.
class LevelTutorialTest : public BoardTest {
protected:
    void SetUp() override {
        Start({"R G R Y", "Y R Y G", "G Y G B"});
        tutorial = Spawn<TutorialsSystem>("Tutorial");
        TutorialStep& step = tutorial->steps.front();
        // Cells are given as row and column. Swapping the G at {0, 1} with the R at {1, 1} turns
        // the top row into R R R Y.
        step.stepPieceToMove = &Cell({0, 1});
        step.stepPieceToMoveDestination = &Cell({1, 1});
        step.stepTextKey = "TEST_SWAP";
        // A key left by an earlier run would hide whether this completion is written.
        Preferences::DeleteKey("AnalyticsEvent_TEST_SWAP");
    }

    // Calls the filter itself, so one must be set.
    static bool Allows(BoardCoord from, BoardCoord to) {
        return TileSwitchInput::Instance()->InputFilter(TileAt(from), TileAt(to), TileMoveDirection::Count);
    }

    Ref<TutorialsSystem> tutorial;
};

TEST_F(LevelTutorialTest, OnlyTheTaughtSwapIsLetThroughAndTheBoardIsGivenBackAsItWas) {
    // A reference, so the check at the end reads the count as it is by then.
    const int& hides = CountOf(TutorialHooks::OnTutorialHide);
    // Another holds the swaps as the step begins: the step has none to give back, and leaves them held.
    std::optional<InputHold> other;
    other.emplace();
    tutorial->ShowTutorial();
    EXPECT_FALSE(TileSwitchInput::Instance()->IsEnabled()) << "the step gave back a lock that it never took";
    other.reset();
    ASSERT_TRUE(TileSwitchInput::Instance()->IsEnabled());
    EXPECT_LE(PossibleMatchesController::Instance()->EnabledCount(), 0) << "hints show during the step";

    ASSERT_TRUE(TileSwitchInput::Instance()->InputFilter);
    // The refused swaps come first, because the filter is gone as soon as it has let the taught
    // one through.
    EXPECT_FALSE(Allows({2, 0}, {2, 1}));
    EXPECT_FALSE(Allows({0, 0}, {0, 1}));
    EXPECT_TRUE(Allows({1, 1}, {0, 1})) << "the taught swap the other way round";
    EXPECT_FALSE(TileSwitchInput::Instance()->InputFilter);

    Swap({1, 1}, {0, 1});
    Wait(1);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(tutorial->steps.empty());
    // The default of 1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("AnalyticsEvent_TEST_SWAP", 1), 0) << "the first completion is not remembered";
    EXPECT_EQ(PossibleMatchesController::Instance()->EnabledCount(), 1);
    EXPECT_TRUE(TileSwitchInput::Instance()->IsEnabled());
    // One hold must be enough to switch the input off, which it would not be if the step had
    // released more than it took.
    const InputHold hold;
    EXPECT_FALSE(TileSwitchInput::Instance()->IsEnabled()) << "a lock was given back twice";
}

TEST_F(LevelTutorialTest, AStepWithNoSwapToTeachWaitsForATap) {
    TutorialStep& step = tutorial->steps.front();
    // Without a destination there is no swap to filter, so the step turns itself into one that
    // waits for a tap.
    step.stepPieceToMoveDestination = nullptr;
    tutorial->ShowTutorial();
    EXPECT_TRUE(step.justTap);
    EXPECT_FALSE(TileSwitchInput::Instance()->InputFilter);
    tutorial->steps.clear();
    EXPECT_EQ(tutorial->CurrentStep(), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace

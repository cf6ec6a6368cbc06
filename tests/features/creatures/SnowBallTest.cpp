/*
 * Checks snowballs, which take a first hit as a crack and break at the second, and the moves that
 * a broken one brings. Those moves are banked in the controller and paid out about a second later
 * by a timer, together with the count for the goal. Most tests therefore read the state once
 * before that second has passed and once after it. The number of flights under way is kept by the
 * renderer class itself, not by a ball, so it has to be cleared between levels.
 */
#include "board/goals/LoseMoves.h"
#include "board/goals/WinConditionList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "features/creatures/snowballs/ExtraMovesEffect.h"
#include "features/creatures/snowballs/SnowBallController.h"
#include "features/creatures/snowballs/SnowBallTile.h"
#include "features/creatures/snowballs/SnowBallTileRenderer.h"
#include "features/creatures/snowballs/WinDestroySnowBallTile.h"
#include "support/board/BoardTest.h"

namespace {

// Spawns nothing on its own: the tests place their snowballs.
constexpr std::string_view snowBallQuietController = "SnowBallController(0,0,1,0,0,0,-1,-1)";

class SnowBallTest : public BoardTest {
protected:
    // The default goal of 3 is more than any test places, so breaking balls does not end the level
    // by a win.
    void StartWithBalls(const BoardRows& rows, std::string balls, std::string win = "SnowBalls(3)") {
        Start(rows, {.win = std::move(win),
                     .lose = "MovesSnowBall(5)",
                     .specials = fmt::format("{};{}", balls, snowBallQuietController)});
    }
    // Works for both the Moves and the MovesSnowBall levels. The timer level has no moves to read,
    // so its test looks at the controller's bank instead.
    static int MovesLeft() { return Logic().loseConditions.As<LoseMoves>()->RemainingMoves(); }
    static int Counted() { return Logic().winConditions->Get<WinDestroySnowBallTile>()->destroyTiles.at(0).current; }
};

TEST_F(SnowBallTest, TheSecondHitBreaksItAndItsMovesAndCountFollowASecondLater) {
    StartWithBalls({"R G R B", "Y R Y G", "G B G Y"}, "Tile(0,3,SnowBallTile,None)");
    const Ref<SnowBallTile> ball = TileAt({0, 3}).As<SnowBallTile>();
    ASSERT_TRUE(ball);
    const int& broken = CountOf(SnowBallTile::OnSnowBallTilePreDestroyed);

    // Row 0 becomes R R R beside the ball on (0,3): one hit for the ball, and one of the five
    // moves spent.
    Swap({0, 1}, {1, 1});
    EXPECT_TRUE(ball);
    EXPECT_EQ(ball->CountMatches(), 1);
    EXPECT_EQ(MovesLeft(), 4);
    const Ref<SpriteRenderer> look = ball->GetComponentInChildren<SpriteRenderer>();
    EXPECT_EQ(look->sprite->Name(), "tile_snowball_cracked");

    // A line that sweeps it is one hit, and the second.
    Factory().SpawnSpecificTileAt({2, 3}, TileSpawnType::ColumnDestroyTile, TileColorType::Red)->Destroy();
    // The line tile in column 3 is set off directly, not by a swap, so it costs no move and the
    // count stays at 4 until the ball pays.
    ASSERT_TRUE(StepUntil([&] { return broken == 1; }, 3));
    EXPECT_EQ(MovesLeft(), 4);
    EXPECT_EQ(Counted(), 0);
    // Just over the second that the payout takes; one ball then gives two moves, 4 + 2 = 6.
    Wait(1.05f);
    EXPECT_EQ(MovesLeft(), 6);
    EXPECT_EQ(Counted(), 1);
    Settle();
    EXPECT_FALSE(ball);
    EXPECT_EQ(SnowBallTileRenderer::PendingEffects(), 0);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(SnowBallTest, TwoBrokenAtOnceFlyOneAfterTheOtherAndTheFirstTimerGrantsBoth) {
    // The red run lies beside both balls, each of which has taken a hit already.
    StartWithBalls({"Y R G R B", "P G R O P", "B O Y G B"}, "Tile(0,0,SnowBallTile,None);Tile(0,4,SnowBallTile,None)");
    const Ref<SnowBallTile> left = TileAt({0, 0}).As<SnowBallTile>();
    const Ref<SnowBallTile> right = TileAt({0, 4}).As<SnowBallTile>();
    // Both balls take their first hit here, so the single run R R R in columns 1 to 3 of row 0 is
    // the second hit for both in the same moment.
    left->Destroy();
    right->Destroy();
    const Ref<SnowBallController> controller = FindComponent<SnowBallController>();

    ASSERT_TRUE(BeginSwap({0, 2}, {1, 2}));
    ASSERT_TRUE(StepUntil([&] { return controller->ExtraMovesToAdd() == 4; }, 2));
    EXPECT_EQ(SnowBallTileRenderer::PendingEffects(), 2);
    // The second flight waits 0.15 s longer than the first, so the first lands, and goes, alone.
    ASSERT_TRUE(StepUntil([] { return SnowBallTileRenderer::PendingEffects() == 1; }, 2));
    // Exactly one of the two must be gone; which of them flies first is left open.
    EXPECT_NE(static_cast<bool>(left), static_cast<bool>(right));

    Wait(1.1f);
    // Five moves less the swap leave 4, and two balls at two moves each add 4. The bank is then
    // empty, so nothing is paid twice.
    EXPECT_EQ(MovesLeft(), 4 + 4);
    EXPECT_EQ(Counted(), 2);
    EXPECT_EQ(controller->ExtraMovesToAdd(), 0);
    Settle();
    EXPECT_FALSE(left || right);
}

TEST_F(SnowBallTest, AfterTheWinAHitNoLongerBreaksIt) {
    StartWithBalls({"R G R B", "Y R Y G", "G B G Y"}, "Tile(0,3,SnowBallTile,None)", "Red(3)");
    const Ref<SnowBallTile> ball = TileAt({0, 3}).As<SnowBallTile>();
    // The run of three reds both meets the goal of Red(3) and gives the ball its first hit.
    ASSERT_TRUE(BeginSwap({0, 1}, {1, 1}));
    ASSERT_TRUE(StepUntil([] { return Logic().LevelWon(); }, 10));
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->CountMatches(), 1);
    ball->Destroy();
    ball->Destroy();
    // Hits are still counted after the win, 1 + 2 = 3, but passing two no longer starts the break.
    EXPECT_FALSE(ball->IsDestroying());
    EXPECT_EQ(ball->CountMatches(), 3);
}

TEST_F(SnowBallTest, ABallBrokenByTheLastMoveSavesTheLevel) {
    Start({"R G R B", "Y R Y G", "G B G Y"},
          {.win = "SnowBalls(3)",
           .lose = "MovesSnowBall(1)",
           .specials = fmt::format("Tile(0,3,SnowBallTile,None);{}", snowBallQuietController)});
    const int& lost = CountOf(Logic().OnLosePending.OnEventRaised);
    // The first hit is given beforehand, so that the swap, which spends the only move, is also the
    // hit that breaks the ball.
    TileAt({0, 3})->Destroy();
    Swap({0, 1}, {1, 1});
    Wait(1.2f);
    Settle();
    // 1 - 1 + 2 = 2. The level must not even reach the pending loss while the moves are on their
    // way.
    EXPECT_EQ(MovesLeft(), 2);
    EXPECT_EQ(lost, 0);
    EXPECT_FALSE(Logic().IsGameOver());
}

TEST_F(SnowBallTest, FlightsLeftOverFromAQuitLevelDoNotDelayTheNext) {
    StartWithBalls({"R G R B", "Y R Y G", "G B G Y"}, "Tile(0,3,SnowBallTile,None)");
    TileAt({0, 3})->Destroy();
    TileAt({0, 3})->Destroy();
    // No time passes after the break, so this flight is still under way when the next level
    // starts.
    EXPECT_EQ(SnowBallTileRenderer::PendingEffects(), 1);

    StartWithBalls({"R G R B", "Y R Y G", "G B G Y"}, "Tile(0,3,SnowBallTile,None)");
    EXPECT_EQ(SnowBallTileRenderer::PendingEffects(), 0);
    TileAt({0, 3})->Destroy();
    TileAt({0, 3})->Destroy();
    // A count carried over would read 2 here, and the new ball would wait for a flight that no
    // longer exists.
    EXPECT_EQ(SnowBallTileRenderer::PendingEffects(), 1);
}

TEST_F(SnowBallTest, WithoutAGoalOrOnATimerLevel) {
    // No goal: the moves still come.
    Start({"R G R B", "Y R Y G", "G B G Y"},
          {.lose = "Moves(5)", .specials = fmt::format("Tile(0,3,SnowBallTile,None);{}", snowBallQuietController)});
    // The ball stays on its cell after the first hit, so the same lookup finds it for the second.
    // No swap is made, hence 5 + 2 = 7 below.
    TileAt({0, 3})->Destroy();
    TileAt({0, 3})->Destroy();
    Wait(1.2f);
    EXPECT_EQ(MovesLeft(), 7);

    // A timer: they are banked and dropped.
    Start({"R G R B", "Y R Y G", "G B G Y"},
          {.lose = "Timer(60)", .specials = fmt::format("Tile(0,3,SnowBallTile,None);{}", snowBallQuietController)});
    const Ref<SnowBallController> controller = FindComponent<SnowBallController>();
    TileAt({0, 3})->Destroy();
    TileAt({0, 3})->Destroy();
    // The bank fills on a timer level as well; the payout then empties it although there are no
    // moves to add to.
    EXPECT_EQ(controller->ExtraMovesToAdd(), 2);
    Wait(1.2f);
    EXPECT_EQ(controller->ExtraMovesToAdd(), 0);
}

TEST_F(SnowBallTest, TheControllerQueuesBallsForTheSpawnersThatMayLetThemIn) {
    Start({"R G R B", "Y R Y G", "G B G Y"},
          {.refills = true,
           .win = "SnowBalls(1)",
           .lose = "MovesSnowBall(5)",
           .specials = "SnowBallController(1,1,1,100,0,0,-1,-1);Spawnable(SnowBallTile,None)"});
    Swap({0, 1}, {1, 1});
    // An empty queue alone would also fit a ball that was never asked for; the spawn count shows
    // that it was queued and let in.
    EXPECT_EQ(Logic().NumInImmediateSpawnList(TileSpawnType::SnowBallTile), 0);
    EXPECT_EQ(Factory().NumSpawnedTiles(TileSpawnType::SnowBallTile), 1);
}

TEST_F(SnowBallTest, TheMovesLabelTakesTheValueInPlaceOfItsMark) {
    StartWithBalls({"R G R"}, "Tile(0,1,SnowBallTile,None)");
    const Ref<SceneObject> label = Instantiate("ExtraMovesEffect");
    const Ref<ExtraMovesEffect> effect = label->GetComponent<ExtraMovesEffect>();
    // Only the bare number is passed; the plus sign comes from the label's own text and must stay.
    effect->SetValue("2");
    EXPECT_EQ(label->FindChild("Moves")->GetComponent<TextRenderer>()->Text(), "+2");
}

}  // namespace

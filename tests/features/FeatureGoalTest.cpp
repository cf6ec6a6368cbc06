/*
 * Starts three small levels, each with a goal of its own, then unloads each by loading another
 * scene while the goals still listen. Leaving a level must not look like playing it: no goal
 * changes status, no win check runs and no tile reports itself destroyed.
 */
#include "board/goals/WinConditionList.h"
#include "support/board/BoardTest.h"

namespace {

using FeatureGoalTest = BoardTest;

TEST_F(FeatureGoalTest, TearingDownALevelCollectsNothingAndWinsNothing) {
    const struct {
        BoardRows rows;
        std::string win;
    } levels[] = {
        {{"1700 R"}, "StoneTrapper(1)"},
        {{"1801 R"}, "RoseBlossom(1,1)"},
        {{"902 R"}, "Drop(1,9,9);Carrot(1)"},
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.win);
        Start(level.rows, {.win = level.win});
        int counted = 0;
        for (const Ref<AbstractWinCondition>& goal : Logic().winConditions->WinConditions()) {
            goal.As<WinScore>()->OnStatusChanged.Subscribe(this, [&counted] { ++counted; });
        }
        // CountOf returns a reference to a running count, so the values read after LoadScene
        // include whatever was raised while it ran.
        const int& wins = CountOf(Logic().winConditions->OnWinChecked);
        const int& tilesGone = CountOf(Match3Tile::OnAnyTileGameObjDestroyed);
        // The goals would go before the tiles beside them; put last, they are there to hear every tile go.
        SceneObject& goals = *Logic().winConditions->Object().Parent();
        const Ref<SceneObject> board = goals.Parent();
        goals.SetParent(nullptr);
        goals.SetParent(board);

        LoadScene("Empty");
        ASSERT_FALSE(Match3BoardGameLogic::Instance());
        EXPECT_EQ(counted, 0);
        EXPECT_EQ(wins, 0);
        EXPECT_EQ(tilesGone, 0);
    }
}

}  // namespace

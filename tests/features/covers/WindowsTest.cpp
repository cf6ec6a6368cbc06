/*
 * Checks how a window tile loses its two hit points, when it opens, and what its breaking does to
 * the cells around it. Hits come from matches beside it, lines and blasts, and are followed
 * through hit points, event counts and the cracks shown on its model. One case sets the hit points
 * by hand to reach the break in a single match, then follows the goal as frost is laid and
 * removed. The last case watches how the spawn controller fills the queue.
 */
#include "board/goals/WinConditionList.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/special_tiles/BombTile.h"
#include "engine/render/Renderer.h"
#include "features/covers/windows/WindowTile.h"
#include "features/covers/windows/WindowTileSpawnController.h"
#include "support/board/BoardTest.h"

namespace {

class Windows : public BoardTest {
protected:
    static WindowTile& WindowAt(BoardCoord position) { return *TileAt(position).As<WindowTile>(); }
    // The cast to a reference throws if the cell is not a layered one.
    static int Layers(BoardCoord position) { return dynamic_cast<LayeredBoardPiece&>(Cell(position)).NumLayers(); }
    static std::string Progress() { return Logic().winConditions->GetNumberLeft(0); }
    // The side's number completes the child's name, so the enum's values and the names in the
    // model must agree.
    static bool ShowsCrack(BoardCoord position, TriggerSides side) {
        const std::string part = "Model/Crack" + std::to_string(static_cast<int>(side));
        return TileAt(position)->Object().FindChild(part)->GetComponent<Renderer>()->IsEnabled();
    }
};

TEST_F(Windows, AMatchBesideBreaksThatSideOnceAndTheRepeatOnThatSideIsIgnored) {
    // Reds down the third column beside the window; the purples that fall in then run along its left.
    Start({"G B P Y", "B Y G B", "Y G B P", "P P R ?", "G B R O", "B Y Y R"},
          {.specials = "Tile(3,3,WindowTile,None)"});
    const int& hits = CountOf(WindowTile::OnWindowTileHit);
    int matchedOnTheLeft = 0;
    // Shows that a second match really took place in the cell on the left; without it, a single
    // hit would prove nothing about repeats.
    Cell({3, 2}).OnTileDestroyed.Subscribe(
        this, [&](Match3BoardPiece&, NormalTile& tile) { matchedOnTheLeft += tile.IsMatched() ? 1 : 0; });
    // Column 2 gets three reds in rows 3 to 5. P, G and B drop into their place, and row 3 then
    // reads P P P up to the window.
    Swap({5, 2}, {5, 3});
    EXPECT_EQ(matchedOnTheLeft, 2);
    EXPECT_EQ(WindowAt({3, 3}).HP(), 1);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(ShowsCrack({3, 3}, TriggerSides::Left));
    EXPECT_FALSE(ShowsCrack({3, 3}, TriggerSides::Top));
}

TEST_F(Windows, ATileDestroyedBesideWithoutAMatchDoesNotHitIt) {
    Start({"R ? B"}, {.specials = "Tile(0,1,WindowTile,None)"});
    Hit({0, 0});
    Hit({0, 2});
    EXPECT_EQ(WindowAt({0, 1}).HP(), 2);
}

TEST_F(Windows, OneThatLosesItsLastHitPointAsItFallsBlowsOpenOnceItHasLanded) {
    Start({"?", "R", "G"}, {.specials = "Tile(0,0,WindowTile,None)"});
    const int& opened = CountOf(WindowTile::OnEffectStart);
    const Ref<WindowTile> window = TileAt({0, 0}).As<WindowTile>();
    TileAt({2, 0})->Destroy();
    // The hit points must run out in mid-fall, so the test waits until the window is moving.
    ASSERT_TRUE(StepUntil([&] { return window->IsMoving(); }));
    window->SetHP(0);
    Step(2);
    EXPECT_EQ(opened, 0);
    Settle();
    EXPECT_EQ(opened, 1);
    // The reference turns false once the tile is gone; it does not keep the window alive.
    EXPECT_FALSE(window);
}

TEST_F(Windows, ALineThroughTwoSidesAndABlastEachHitOnce) {
    for (const std::string fired : {"R-", "R*"}) {
        Start({fired + " ? G B"}, {.specials = "Tile(0,1,WindowTile,None)"});
        // Without the time bomb that it leaves, which would blast the window a second time.
        if (const Ref<BombTile> bomb = TileAt({0, 0}).As<BombTile>()) bomb->spawnTimeBomb = false;
        const int& hits = CountOf(WindowTile::OnWindowTileHit);
        Hit({0, 0});
        // The line passes both the left and the right side of the window, yet costs it one of its
        // two hit points.
        EXPECT_EQ(WindowAt({0, 1}).HP(), 1) << fired;
        EXPECT_EQ(hits, 1) << fired;
    }
}

TEST_F(Windows, ABrokenWindowFrostsTheLayeredCellsAroundItAndItsGoalCountsThatFrost) {
    Start({"R R G R P", "G 110702 100704 B G", "100706 Y 130703 P R", "P B Y G B"},
          {.win = "Window(1)", .lose = "Moves(10)", .specials = "Tile(1,1,WindowTile,None)"});
    EXPECT_EQ(Progress(), "0 / 4");
    const int& gone = CountOf(WindowTile::OnWindowTileDestroy);
    // One hit point left, so that the single match above breaks it.
    WindowAt({1, 1}).SetHP(1);

    // Reds along the top, above the window.
    Swap({0, 2}, {0, 3});
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(TileAt({1, 1}));
    // Its own cell keeps its frost as it leaves, and gains a layer like the others; a full cell gains none.
    EXPECT_EQ(Layers({1, 1}), 2);
    EXPECT_EQ(Layers({1, 2}), 1);
    EXPECT_EQ(Layers({2, 0}), 1);
    EXPECT_EQ(Layers({2, 2}), 3);
    // The layers were 1 in the window's own cell and 3 in the full one, which made 4. Three cells
    // gained one each, so the total is now 2 + 1 + 1 + 3 = 7.
    EXPECT_EQ(Progress(), "0 / 7");
    EXPECT_FALSE(Logic().IsGameOver());

    Hit({1, 2});
    EXPECT_EQ(Progress(), "1 / 7");
    // Five layers go here, which with the one already counted makes six of seven. The last one,
    // taken below, must be what wins.
    for (const BoardCoord cell : {BoardCoord{1, 1}, {1, 1}, {2, 0}, {2, 2}, {2, 2}}) Cell(cell).LoseLayer();
    EXPECT_FALSE(Logic().IsGameOver());
    Cell({2, 2}).LoseLayer();
    Settle();
    EXPECT_TRUE(Logic().LevelWon());
}

TEST_F(Windows, TheControllerQueuesOneWindowAtATimeUpToItsNumber) {
    Start({"R G R B", "G B G Y", "Y P B P", "? O P O"},
          {.lose = "Moves(10)", .specials = "WindowTileSpawnController(2);Tile(3,0,WindowTile,None)"});
    const auto queued = [] { return Logic().NumInImmediateSpawnList(TileType::Of<WindowTile>()); };
    EXPECT_EQ(WindowTileSpawnController::Instance()->CurrentOnBoard(), 1);
    EXPECT_EQ(queued(), 0);
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(queued(), 1);
    // Row 2 now has three purples. With one window on the board and one queued, the controller's
    // two are reached, so this move adds none.
    Swap({2, 2}, {3, 2});
    EXPECT_EQ(queued(), 1);
}

}  // namespace

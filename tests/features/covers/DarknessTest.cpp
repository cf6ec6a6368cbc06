/*
 * Checks lanterns that keep the dark away from the cells around them while they burn. Unlit, a
 * lantern leaves the three by three cells about it dark and their tiles fixed; a hit on it or a
 * sweep lights it for four moves, and it flickers before it goes out. StartWithLanterns sets up
 * board and controller, and the tests then spend moves or call the lantern directly, waiting for
 * the fades before they look.
 */
#include "board/level_text/LevelValidator.h"
#include "board/moves/BoardShuffleController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "features/covers/darkness/HalloweenDarknessController.h"
#include "features/covers/darkness/LightTile.h"
#include "support/board/BoardTest.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

class Darkness : public BoardTest {
protected:
    /// Lanterns on the given cells of a board of plain tiles, and time for the dark to fall.
    void StartWithLanterns(const BoardRows& rows, const std::vector<BoardCoord>& lanterns, BoardSetup setup = {}) {
        std::string specials = "HalloweenDarknessController";
        // Each lantern adds one entry, such as ;Tile(1,1,LightTile,None) for {1, 1}.
        for (const BoardCoord place : lanterns)
            specials += fmt::format(";Tile({},{},LightTile,None)", place.row, place.col);
        // Takes the place of any specials in the setup passed in; setup is a copy, so the caller's
        // is left alone.
        setup.specials = specials;
        Start(rows, setup);
        Wait(1);
    }
    static Ref<LightTile> LanternAt(BoardCoord place) { return TileAt(place).As<LightTile>(); }
    static bool IsDark(BoardCoord place) {
        // Works only while a level with a darkness controller is loaded, as it goes through the
        // controller's instance.
        return HalloweenDarknessController::instance->PieceIsCovered(place.row, place.col);
    }
    /// Spends a move on a swap well away from the lanterns, and lets the fades end.
    void SpendMove(BoardCoord from, BoardCoord to) {
        Swap(from, to);
        Wait(0.5f);
    }
};

TEST_F(Darkness, TheLanternsAndTheDarkAreDrawnWithTheTilesSoThatTheyFadeWithTheBoard) {
    StartWithLanterns({"R G B Y O", "G B Y O R", "B Y ? R G", "Y O R G B", "R R O R Y"}, {{1, 1}, {3, 3}});
    // At the end of a level the board's fade takes the tiles' camera away; the effects camera draws on above the
    // panels.
    const Ref<Camera> tiles = SceneObject::Find("GameCamera")->GetComponent<Camera>();
    const Ref<Camera> effects = SceneObject::Find("EffectsCamera")->GetComponent<Camera>();
    std::vector<Ref<Renderer>> drawn;
    for (const BoardCoord place : {BoardCoord{1, 1}, {3, 3}}) {
        // Parts that are inactive now are included, as they may be shown once the lantern's state
        // changes.
        for (const Ref<Renderer>& part : LanternAt(place)->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
            drawn.push_back(part);
        }
    }
    for (const Ref<MeshRenderer>& overlay : FindComponents<MeshRenderer>()) {
        const Ref<SceneObject> cell = overlay->Object().Parent();
        // A mesh directly under a cell is taken for its dark overlay.
        if (cell && cell->GetComponent<Match3BoardPiece>()) drawn.emplace_back(overlay);
    }
    // The board has 5 x 5 = 25 cells with an overlay each, so more than 25 shows that lantern
    // parts were found as well.
    ASSERT_GT(drawn.size(), 25u) << "the lanterns' parts and a dark overlay on every cell";
    for (const Ref<Renderer>& part : drawn) {
        const int layer = part->Object().Layer();
        EXPECT_TRUE(tiles->Sees(layer) && !effects->Sees(layer)) << part->Object().Path() << " on layer " << layer;
    }
}

TEST_F(Darkness, AnUnlitLanternsRangeFallsDarkWhereTilesCannotBeMovedAndAMatchBesideClearsIt) {
    StartWithLanterns({"R G B Y O", "G B Y O R", "B Y ? R G", "Y O R G B", "R R O R Y"}, {{1, 1}});
    const Ref<LightTile> lantern = LanternAt({1, 1});
    EXPECT_EQ(lantern->State(), LightTile::LightState::LightOff);
    // The range of {1, 1} is rows 0 to 2 and columns 0 to 2; the cells that must stay clear, such
    // as {0, 3}, are two or more away.
    for (const BoardCoord place : {BoardCoord{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 2}}) EXPECT_TRUE(IsDark(place));
    for (const BoardCoord place : {BoardCoord{0, 3}, {3, 0}, {4, 4}}) EXPECT_FALSE(IsDark(place));
    EXPECT_FALSE(TileAt({2, 1})->IsUserMoveable());
    EXPECT_FALSE(BeginSwap({2, 1}, {3, 1}));
    EXPECT_TRUE(TileAt({2, 1})->isIgnoredByReshufflingSystem);

    const int& lit = CountOf(LightTile::OnGlobalLightTileLightUp);
    SpendMove({4, 2}, {3, 2});  // three reds along the bottom row
    EXPECT_EQ(lit, 0) << "a run that touches no neighbour of the lantern lights nothing";
    Hit({2, 1});  // a hit beside is no match either
    EXPECT_EQ(lit, 0);
    lantern->Destroy();  // a hit on the lantern itself lights it
    Wait(0.5f);
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(lantern->TurnsLeftLit(), 4);
    EXPECT_EQ(lantern->State(), LightTile::LightState::LightOn);
    EXPECT_TRUE(lantern->IsInPlace());
    EXPECT_TRUE(lantern->isIgnoredByReshufflingSystem)
        << "its own cell cleared, a lantern still keeps out of reshuffles";
    for (const BoardCoord place : {BoardCoord{0, 0}, {1, 1}, {2, 2}}) EXPECT_FALSE(IsDark(place));
    // Compared with the tile's own default rather than with true, as clearing the dark gives back
    // what the tile allows by itself.
    EXPECT_EQ(TileAt({2, 1})->IsUserMoveable(), TileAt({2, 1})->defaultIsUserMoveable);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Darkness, ALitLanternBurnsFourMovesFlickersForTheLastTwoAndGoesOut) {
    // Holes beside the lantern keep every run away from it.
    StartWithLanterns({"? X B Y O P", "X B Y O R G", "B Y ? R G B", "Y O R G B Y", "P R O P Y R", "O Y P R O P"},
                      {{0, 0}}, {.refills = true});
    const Ref<LightTile> lantern = LanternAt({0, 0});
    lantern->Destroy();
    Wait(0.5f);
    std::vector<int> turns;
    std::vector<LightTile::LightState> looks;
    for (int move = 0; move < 4; ++move) {
        const std::vector<Move> found = FindMoves();
        ASSERT_FALSE(found.empty());
        SpendMove(found.front().from, found.front().to);
        turns.push_back(lantern->TurnsLeftLit());
        looks.push_back(lantern->State());
    }
    EXPECT_EQ(turns, (std::vector{3, 2, 1, 0}));
    using enum LightTile::LightState;
    // The looks follow the turns above: 3 is steady, 2 and 1 flicker, 0 is out and lets the dark
    // back in.
    EXPECT_EQ(looks, (std::vector{LightOn, Flashing, Flashing, LightOff}));
    EXPECT_TRUE(IsDark({1, 1}));
}

TEST_F(Darkness, OverlappingRangesStayClearWhileEitherLanternBurns) {
    StartWithLanterns({"R G B Y O", "G B Y O R", "B Y R G B", "Y O G B Y"}, {{1, 1}, {1, 3}});
    const Ref<LightTile> left = LanternAt({1, 1}), right = LanternAt({1, 3});
    left->Destroy();
    right->Destroy();
    Wait(0.5f);
    EXPECT_FALSE(IsDark({1, 2}));
    // Without turns the left lantern goes out. {1, 0} is in its range alone, {1, 2} in both and
    // {1, 4} only in the right one's, so of these three just the first falls dark.
    left->SetTurnsLeftLit(0);
    Wait(0.5f);
    EXPECT_TRUE(IsDark({1, 0}));
    EXPECT_FALSE(IsDark({1, 2})) << "the right lantern still keeps its half clear";
    EXPECT_FALSE(IsDark({1, 4}));
}

TEST_F(Darkness, AMatchBesideAFullyLitLanternChangesNothingAndAFlickeringOneIsLitAgain) {
    StartWithLanterns({"R G B Y O", "G ? Y O R", "B Y Y O B", "Y O G Y R", "R B R G O"}, {{1, 1}});
    const Ref<LightTile> lantern = LanternAt({1, 1});
    lantern->Destroy();
    Wait(0.5f);
    const int& lit = CountOf(LightTile::OnGlobalLightTileLightUp);
    const Ref<NormalTile> beside = TileAt({2, 1});
    SpendMove({2, 3}, {3, 3});  // three yellows in the row below it
    // The reference empties when its tile is destroyed, which proves that the match did happen
    // right beside the lantern.
    ASSERT_FALSE(beside);
    EXPECT_EQ(lit, 0) << "fully lit, it takes no relighting";
    // Two turns left is the flickering state, in which it can be lit again before it goes out.
    lantern->SetTurnsLeftLit(2);
    EXPECT_EQ(lantern->State(), LightTile::LightState::Flashing);
    Hit({1, 2});
    EXPECT_EQ(lit, 0) << "a hit beside is not a match";
    lantern->Freeze();  // a sweep reaches it
    Wait(0.5f);
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(lantern->TurnsLeftLit(), 4);
    EXPECT_TRUE(lantern->IsInPlace());
}

TEST_F(Darkness, ASweepOverAnUnlitLanternRelightsItAndLeavesItOnTheBoard) {
    StartWithLanterns({"R G B Y O", "G B Y O R", "B Y R- G B", "Y O G B Y"}, {{2, 0}});
    const Ref<LightTile> lantern = LanternAt({2, 0});
    ASSERT_EQ(lantern->State(), LightTile::LightState::LightOff);
    Hit({2, 2});  // the row destroyer sweeps the lantern's row
    Wait(0.5f);
    // A sweep destroys plain tiles that it meets, but a lantern takes it as being lit and stays.
    EXPECT_TRUE(lantern->IsInPlace());
    EXPECT_EQ(lantern->TurnsLeftLit(), 4);
    EXPECT_FALSE(IsDark({2, 1}));
}

TEST_F(Darkness, AReshuffleLeavesTheTilesOnDarkCellsWhereTheyAre) {
    StartWithLanterns({"R G B Y O", "G B Y O R", "B Y R G B", "Y O G B Y", "O Y P R O"}, {{0, 0}},
                      {.reshuffles = true});
    // In the corner the range is cut to {0, 0} and three more cells. The tiles themselves are
    // kept, not their colours, so that a tile traded for another of its colour would show.
    std::vector<Ref<NormalTile>> darkTiles;
    for (const BoardCoord place : {BoardCoord{0, 1}, {1, 0}, {1, 1}}) darkTiles.push_back(TileAt(place));
    // Asked for directly, so the board needs no dead end.
    BoardShuffleController::Instance()->RaiseBoardShuffleRequiredEvent();
    ASSERT_TRUE(StepUntil([] { return !BoardShuffleController::IsReshuffling(); }, 3));
    EXPECT_EQ(TileAt({0, 1}), darkTiles[0]);
    EXPECT_EQ(TileAt({1, 0}), darkTiles[1]);
    EXPECT_EQ(TileAt({1, 1}), darkTiles[2]);
}

TEST_F(Darkness, AfterTheWinsFreeFallEveryLanternBurnsAndMovesNoLongerCountItDown) {
    StartWithLanterns({"R G B Y O", "G B Y O R", "B Y R G B", "Y O G B Y"}, {{0, 0}, {0, 4}});
    // Raised by hand, without playing the level to its win.
    Logic().OnFreeFall.RaiseEvent();
    Wait(0.5f);
    for (const BoardCoord place : {BoardCoord{0, 0}, {0, 4}}) {
        EXPECT_EQ(LanternAt(place)->TurnsLeftLit(), 4);
        EXPECT_FALSE(LanternAt(place)->CanTurnOff());
    }
    // Two moves would leave 4 - 2 = 2 turns, but a lantern that cannot turn off keeps its four.
    LanternAt({0, 0})->HandleOnNewMove();
    LanternAt({0, 0})->HandleOnNewMove();
    EXPECT_EQ(LanternAt({0, 0})->TurnsLeftLit(), 4);
}

TEST_F(Darkness, TheValidationRefusesDarknessOnABoardLargerThanEightByEight) {
    const auto fault = [](int columns) {
        const std::string row = Strings::Join(std::vector<std::string>(columns, "?"), " ");
        return LevelValidator::FindFault(
            LevelData(MakeLevel(BoardRows(4, row), {.specials = "HalloweenDarknessController"})));
    };
    // No value means no fault; for nine columns the message has to name the number.
    EXPECT_EQ(fault(8), std::nullopt);
    EXPECT_THAT(fault(9), Optional(HasSubstr("9")));
}

}  // namespace

/*
 * Fires pushers and watches what the jet does to the cells ahead. The side that is hit sets the
 * direction: a match fires it away from itself, a line through its row up or down. Gems in the jet
 * are cleared, while suns, roses, balloons and rainbow flowers can be carried and must find a cell
 * when it ends. Some tests play a swap; others call SetPushDirection and then Destroy, or drive
 * the controller and the animator directly to set up a landing that play would seldom give. The
 * fixture keeps the direction of each shot in sides.
 */
#include "board/grid/LayeredBoardPiece.h"
#include "board/special_tiles/BombTile.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "features/objects/pusher/PusherTile.h"
#include "features/objects/pusher/PusherTileAnimator.h"
#include "features/objects/pusher/PusherTileController.h"
#include "features/objects/rainbow_flower/RainbowFlowerTile.h"
#include "features/objects/rose/RoseTile.h"
#include "features/objects/sun/SunTile.h"
#include "support/board/BoardTest.h"

namespace {

class Pushers : public BoardTest {
protected:
    // Puts the pusher on the given cell, which the rows leave as a dot, ahead of any specials of
    // the caller. It may be called again in one test for a new board: the pusher is then replaced,
    // but sides keeps its entries until the test clears it.
    void StartWithPusher(const BoardRows& rows, BoardCoord place, BoardSetup setup = {}) {
        setup.specials = fmt::format("Tile({},{},PusherTile,None){}{}", place.row, place.col,
                                     setup.specials.empty() ? "" : ";", setup.specials);
        Start(rows, setup);
        pusher = TileAt(place).As<PusherTile>();
        ASSERT_TRUE(pusher);
        // The subscription is made once for the whole test; a second one after another start would
        // record each shot twice.
        if (!std::exchange(isCounting, true)) {
            PusherTile::OnPusherTileHit.Subscribe(this,
                                                  [this](PusherTile& hit) { sides.push_back(hit.PushDirection()); });
        }
    }

    Ref<PusherTile> pusher;
    std::vector<OrthogonalTileSides> sides;
    bool isCounting = false;
};

TEST_F(Pushers, AMatchOnItsLeftFiresRightAndClearsTheFourGemsAheadOnly) {
    StartWithPusher({"R B Y O P G B", "R . B G P O Y", "B R G Y O P G", "G Y O P G B O"}, {1, 1});
    // Held from before the shot, since a Ref turns false once its tile is gone, whatever falls
    // into the cell later.
    const std::vector<Ref<NormalTile>> ahead{TileAt({1, 2}), TileAt({1, 3}), TileAt({1, 4}), TileAt({1, 5})};
    const Ref<NormalTile> beyond = TileAt({1, 6}), below = TileAt({2, 2});

    // Makes column 0 red from row 0 to row 2, so that [1,0], on the pusher's left, is part of the
    // run. The jet covers [1,2] to [1,5] and leaves [1,6].
    Swap({2, 0}, {2, 1});
    EXPECT_EQ(sides, std::vector{OrthogonalTileSides::Right});
    for (const Ref<NormalTile>& tile : ahead) EXPECT_FALSE(tile);
    EXPECT_TRUE(beyond);
    EXPECT_TRUE(below);
    EXPECT_TRUE(pusher->IsInPlace());
    // The direction belongs to one shot and is cleared after it.
    EXPECT_EQ(pusher->PushDirection(), OrthogonalTileSides::None);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Pushers, AMatchBelowFiresUpAndOneInTheTopRowFiresSidewaysInstead) {
    StartWithPusher({"Y B R O", "P . G B", "G R B P", "O R O G", "B Y R Y"}, {1, 1});
    Swap({4, 1}, {4, 2});  // three reds up column 1, below the pusher
    EXPECT_EQ(sides, std::vector{OrthogonalTileSides::Top});

    sides.clear();
    StartWithPusher({"Y . R O P", "P B G B O", "G B Y P G", "O Y B G Y"}, {0, 1});
    Swap({3, 2}, {3, 1});  // three blues up column 1
    // Up is no use from row 0, so the side is drawn, and either one is right.
    ASSERT_EQ(sides.size(), 1U);
    EXPECT_TRUE(sides[0] == OrthogonalTileSides::Left || sides[0] == OrthogonalTileSides::Right);
}

TEST_F(Pushers, ALineThroughItsRowSendsItUpOrDownAndTheJetStopsAtTheEdgeButLastsItsTime) {
    StartWithPusher({"Y B R O", "R- . G B", "G Y B P", "O R O G"}, {1, 1});
    const int& hits = CountOf(PusherTile::OnPusherTileHit);
    // The row tile's line reaches the pusher along its own row, and the shot goes across it.
    TileAt({1, 0})->Destroy();
    ASSERT_TRUE(StepUntil([&] { return !sides.empty(); }));
    ASSERT_EQ(sides.size(), 1U);
    EXPECT_TRUE(sides[0] == OrthogonalTileSides::Top || sides[0] == OrthogonalTileSides::Bottom);
    // A moment into the shot, early enough to find the push animation and the firing sprite still
    // showing.
    Wait(0.1f);
    EXPECT_EQ(pusher->GetComponent<Animator>()->CurrentState().name, "Push");
    EXPECT_EQ(pusher->Object().FindChild("Model")->GetComponent<SpriteRenderer>()->sprite->Name(),
              "tile_pusher_firing");
    // Hits while it pushes do nothing.
    pusher->Destroy();
    pusher->TakeDamage();
    EXPECT_EQ(hits, 1);
    // Read while the shot is on, to measure it from its own start and not from the hit.
    const double started = pusher->Controller().ExpandWindStartTime();
    ASSERT_TRUE(StepUntil([&] { return !pusher->IsPushing(); }));
    // There is one cell above the pusher and two below, fewer than the four a jet can cover, yet
    // the shot is not cut short.
    EXPECT_GE(Time::Now() - started, pusher->EffectDuration());
    Settle();
    EXPECT_TRUE(pusher->IsInPlace());
}

TEST_F(Pushers, ASunIsCarriedFiveCellsOnAndANearerOneStopsShortOfIt) {
    StartWithPusher({"Y B R O P G B Y", "R . G 1608 1608 P B G", "R O P G O Y G O", "B R O P B O Y B"}, {1, 1});
    // The sun farther from the pusher is the first, since it lands first in line and the other has
    // to stop behind it.
    const Ref<NormalTile> first = TileAt({1, 4}), second = TileAt({1, 3});
    const int& hits = CountOf(PusherTile::OnPusherTileHit);
    Swap({3, 0}, {3, 1});  // three reds down column 0, beside the pusher
    ASSERT_EQ(hits, 1);
    ASSERT_TRUE(first.Is<SunTile>());
    ASSERT_TRUE(StepUntil([&] { return !pusher->IsPushing(); }));
    Settle();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Five cells are counted from the pusher, not from the sun: 1 + 5 = 6. The nearer sun finds
    // that cell taken and stops on 5.
    EXPECT_EQ(first->BoardPiece()->BoardPosition(), (BoardCoord{1, 6}));
    EXPECT_EQ(second->BoardPiece()->BoardPosition(), (BoardCoord{1, 5}));
    EXPECT_TRUE(first->IsOnItsCell());
    EXPECT_FALSE(first->isBeingPushed);
}

TEST_F(Pushers, TheJetBlocksTheEmptyCellsAheadUntilItEndsAndTakesALayerOffEmptyFrost) {
    StartWithPusher({"Y B X O P", "R . 120001 B Y", "R O P G O", "B G O P B"}, {1, 1});
    // Removes the gem at once, so the jet meets an empty cell with just the frost on it.
    TileAt({1, 2})->Object().DestroyNow();
    // No match gives a side here, so the direction is set before the hit that fires the shot.
    pusher->SetPushDirection(OrthogonalTileSides::Right);
    pusher->Destroy();
    EXPECT_EQ(sides, std::vector{OrthogonalTileSides::Right});
    // The block keeps the cell from being filled under the jet. It is counted, so it has to be
    // back at 0 afterwards or the cell would stay shut.
    ASSERT_TRUE(StepUntil([&] { return Cell({1, 2}).BlockCount() > 0; }));
    Settle();
    EXPECT_EQ(Cell({1, 2}).BlockCount(), 0);
    EXPECT_FALSE(Cell({1, 2}).IsBlocked());
    // The cast is to a reference and throws if the cell has no layers at all. One is left after
    // the jet.
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({1, 2})).NumLayers(), 1);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Pushers, AfterFreeFallHitsDoNothing) {
    StartWithPusher({"R B Y O", "G . B G", "B R G Y"}, {1, 1});
    Logic().OnFreeFall.RaiseEvent();
    // Both ways of hitting it are tried: neither fires it nor takes it off the board.
    pusher->Destroy();
    pusher->TakeDamage();
    EXPECT_TRUE(sides.empty());
    EXPECT_FALSE(pusher->CanPush());
    EXPECT_TRUE(pusher->IsInPlace());
}

TEST_F(Pushers, ACarriedTileOverABarrierWhenItLandsGoesBackAlongItsPathAndASunBurstsThere) {
    StartWithPusher({"Y B R O P G", ". R G B Y P", "G 2800 P 1608 O Y", "B G O P B O"}, {1, 0},
                    {.specials = "Tile(1,4,GeyserTile,None)"});
    const Ref<NormalTile> balloon = TileAt({2, 1}), geyser = TileAt({1, 4});
    const Ref<SunTile> sun = TileAt({2, 3}).As<SunTile>();
    ASSERT_TRUE(sun);
    pusher->SetPushDirection(OrthogonalTileSides::Right);
    pusher->Destroy();
    // Cell [1,3], next to the geyser on the pusher's side, must be empty for the balloon to have
    // somewhere to go back to.
    ASSERT_TRUE(StepUntil([&] { return !Cell({1, 3}).HasTile(); }));

    // As if each had come to rest over the geyser at the end of the jet.
    PusherTileController& controller = pusher->Controller();
    auto& animator = *pusher->GetComponent<PusherTileAnimator>();
    // Takes the tile out of its cell as the jet would, then lets the animator settle it from the
    // geyser's position. The check and the taking come first, as the landing expects a tile that
    // is already carried. A failed assertion leaves just this lambda, not the test.
    const auto landOverTheGeyser = [&](NormalTile& tile) {
        ASSERT_TRUE(controller.CheckIfTileCanBePushed(tile));
        ASSERT_TRUE(controller.FinishTaking(tile));
        tile.SetLocalPosition(geyser->LocalPosition());
        animator.StartRoutine(animator.StabilizePushedTileTask(tile, 0.1f));
    };
    landOverTheGeyser(*balloon);
    // Nothing has been stepped since the routine started, so the tile gets its cell in the
    // routine's first run.
    ASSERT_TRUE(balloon->BoardPiece());
    EXPECT_EQ(balloon->BoardPiece()->BoardPosition(), (BoardCoord{1, 3}));
    EXPECT_EQ(TileAt({1, 3}), balloon);

    landOverTheGeyser(*sun);
    // The sun refers to the geyser's cell, but the cell still holds the geyser: it is a place to
    // burst, not a move.
    EXPECT_EQ(sun->BoardPiece(), geyser->BoardPiece()) << "it bursts over the cell under it";
    EXPECT_EQ(TileAt({1, 4}), geyser);
    Wait(5);
    Settle();
    EXPECT_FALSE(sun);
    EXPECT_TRUE(geyser);
    EXPECT_FALSE(balloon) << "the burst beside it takes it";
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Pushers, ARoseOrARainbowFlowerThatCannotLandIsFinishedAndARoseInFullBloomIsNotCarried) {
    StartWithPusher({"Y B R O P G", ". R G B Y P", "G O P Y O Y", "B G O P B O"}, {1, 0},
                    {.specials = "Tile(1,4,GeyserTile,None);Tile(2,1,RoseTile,None);Tile(2,3,RainbowFlowerTile,Red);"
                                 "Tile(3,1,RoseTile,None)"});
    const Ref<NormalTile> geyser = TileAt({1, 4});
    const Ref<RoseTile> rose = TileAt({2, 1}).As<RoseTile>(), bloomed = TileAt({3, 1}).As<RoseTile>();
    const Ref<RainbowFlowerTile> flower = TileAt({2, 3}).As<RainbowFlowerTile>();
    ASSERT_TRUE(rose && bloomed && flower);
    pusher->SetPushDirection(OrthogonalTileSides::Right);
    PusherTileController& controller = pusher->Controller();
    EXPECT_TRUE(controller.IsPushable(bloomed));
    // A rose gains HP as it opens, so the maximum is full bloom and not full health.
    bloomed->SetHP(bloomed->MaxHP());
    EXPECT_FALSE(controller.IsPushable(bloomed));

    auto& animator = *pusher->GetComponent<PusherTileAnimator>();
    // The casts give both tiles one type, which a braced list in a loop needs.
    for (NormalTile* tile : {static_cast<NormalTile*>(rose.Get()), static_cast<NormalTile*>(flower.Get())}) {
        ASSERT_TRUE(controller.CheckIfTileCanBePushed(*tile));
        ASSERT_TRUE(controller.FinishTaking(*tile));
        tile->SetLocalPosition(geyser->LocalPosition());
        animator.StartRoutine(animator.StabilizePushedTileTask(*tile, 0.1f));
    }
    Wait(5);
    Settle();
    EXPECT_FALSE(rose) << "it opens fully and flies off";
    EXPECT_FALSE(flower) << "it loses every layer";
    EXPECT_EQ(TileAt({1, 4}), geyser);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Pushers, WhileOneFiresTrollPairsCannotBeSwapped) {
    StartWithPusher({"Y B R O", "G . P G", "O P Y B", "B G O P"}, {1, 1},
                    {.specials = "Tile(3,3,TrollPairsTile,Red);TrollPairsController(6,2,1,0,0,1,-1,3)"});
    const Ref<NormalTile> troll = TileAt({3, 3});
    ASSERT_TRUE(troll->IsUserMoveable());
    // No side was set or matched; the shot itself is enough to lock the trolls until the board
    // settles.
    pusher->Destroy();
    EXPECT_FALSE(troll->IsUserMoveable());
    Settle();
    EXPECT_TRUE(troll->IsUserMoveable());
}

TEST_F(Pushers, PushingDownItTakesNoTileThatFallsAndPushingUpNoneInTheTopRow) {
    StartWithPusher({"Y . R O", "G 1608 P G", "O P Y B", "B G O P"}, {0, 1});
    const Ref<SunTile> below = TileAt({1, 1}).As<SunTile>();
    ASSERT_TRUE(below);
    bool wasCarried = false;
    const auto pushAndWatch = [&](const Ref<SunTile>& sun) {
        pusher->Destroy();
        ASSERT_TRUE(StepUntil([&] {
            // Sampled at each step, because the flag is down again once the shot is over. The Ref
            // is tested first in case the sun goes meanwhile.
            wasCarried |= sun && sun->isBeingPushed;
            return !pusher->IsPushing();
        }));
        Settle();
    };
    pusher->SetPushDirection(OrthogonalTileSides::Bottom);
    pushAndWatch(below);
    EXPECT_FALSE(wasCarried);

    StartWithPusher({"Y 1608 R O", "G . P G", "O P Y B", "B G O P"}, {1, 1});
    const Ref<SunTile> above = TileAt({0, 1}).As<SunTile>();
    ASSERT_TRUE(above);
    pusher->SetPushDirection(OrthogonalTileSides::Top);
    pushAndWatch(above);
    EXPECT_FALSE(wasCarried);
    // It has not moved: there is no row above it to be pushed to.
    EXPECT_EQ(above->BoardPiece()->BoardPosition(), (BoardCoord{0, 1}));
}

TEST_F(Pushers, ASpecialTileInTheJetFiresFromItsOwnCellRatherThanBeingCarried) {
    StartWithPusher({"Y B R O P G", ". G B| Y O P", "G O P G O Y", "B G O P B O"}, {1, 0});
    const Ref<NormalTile> column = TileAt({1, 2});
    // Two rows below the jet, where just the column tile's own line can reach.
    const Ref<NormalTile> belowIt = TileAt({3, 2});
    pusher->SetPushDirection(OrthogonalTileSides::Right);
    pusher->Destroy();
    ASSERT_TRUE(StepUntil([&] { return !pusher->IsPushing(); }));
    Settle();
    EXPECT_FALSE(column);
    EXPECT_FALSE(belowIt) << "its column was cleared";
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

}  // namespace

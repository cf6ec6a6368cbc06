#include "board/goals/WinConditionList.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/input/TileSwitchInput.h"
#include "engine/world/Scenes.h"
#include "features/creatures/carrots/FrimblesCarrotBagRenderer.h"
#include "features/creatures/carrots/FrimblesCarrotBagTile.h"
#include "features/creatures/carrots/FrimblesCarrotController.h"
#include "features/creatures/carrots/FrimblesCarrotTile.h"
#include "features/creatures/carrots/FrimblyEffect.h"
#include "support/board/BoardTest.h"

namespace {

class Carrots : public BoardTest {
protected:
    static int CarrotsOnBoard() {
        int carrots = 0;
        for (const Ref<NormalTile>& tile : Logic().Board().Tiles()) carrots += tile.Is<FrimblesCarrotTile>() ? 1 : 0;
        return carrots;
    }
    static int CreaturesRunning() {
        int running = 0;
        for (const Ref<FrimblyEffect>& creature : FindComponents<FrimblyEffect>()) running += creature->IsRunning();
        return running;
    }
    static Ref<FrimblesCarrotBagTile> Basket(BoardCoord at) { return TileAt(at).As<FrimblesCarrotBagTile>(); }
    /// Hits the basket and waits for whatever it sends to be done with.
    void HitBasket(BoardCoord at, const int& sent) {
        const int before = sent;
        TileAt(at)->Destroy();
        Logic().UnsettleBoard();
        ASSERT_TRUE(StepUntil([&] { return !Basket(at)->isSpawning; }, 10)) << sent - before << " sent";
        Settle();
    }
};

// No run on the board; the swap of (2,1) and (3,1) makes one in row 3, whose last tile stands above the basket.
const BoardRows carrotsField{"B Y P G O", "Y P G O B", "P R B Y G", "R G R B Y", "G B Y P O"};
const BoardSetup withBasket{.win = "FrimbleCarrots(2)",
                            .lose = "Moves(9)",
                            .specials = "FrimblesCarrotController(5,2);Tile(4,2,FrimblesCarrotBagTile,None)"};

TEST_F(Carrots, AMatchBesideABasketLaysTwoCarrotsThatCountAsTheyAreCollected) {
    Start(carrotsField, withBasket);
    const Ref<FrimblesCarrotBagTile> basket = Basket({4, 2});
    ASSERT_TRUE(basket);
    const int& sent = CountOf(FrimblesCarrotBagTile::OnFrimblesCarrotBagMatched);
    const int& runsEnded = CountOf(FrimblyEffect::OnFrimblyRunAwayFinished);

    ASSERT_TRUE(BeginSwap({2, 1}, {3, 1}));
    ASSERT_TRUE(StepUntil([] { return FindComponents<FrimblyEffect>().size() == 2; }, 3));
    EXPECT_FALSE(TileSwitchInput::Instance()->IsEnabled());
    // The board waits for both creatures to have run off, on a board narrower than the classic one.
    ASSERT_TRUE(StepUntil([&] { return runsEnded == 2; }, 10));
    Settle();
    EXPECT_GE(sent, 1);
    EXPECT_EQ(CarrotsOnBoard(), 2);
    EXPECT_EQ(basket->NumCarrotsOut(), 2);
    EXPECT_TRUE(basket->basketRenderer->IsOpen());
    EXPECT_FALSE(basket->isSpawning);
    EXPECT_EQ(Logic().UnstableLock(), 0);
    EXPECT_TRUE(TileSwitchInput::Instance()->IsEnabled());
    EXPECT_EQ(TileAt({4, 2}), basket);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "0 / 2");
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());

    // A carrot counts when its flying copy arrives, once, and the turn waits for it.
    for (const Ref<NormalTile>& tile : Logic().Board().Tiles()) {
        if (!tile.Is<FrimblesCarrotTile>()) continue;
        Hit(tile->BoardPiece()->BoardPosition());
        break;
    }
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");
    EXPECT_EQ(basket->NumCarrotsOut(), 1);
    EXPECT_EQ(CarrotsOnBoard(), 1);
}

TEST_F(Carrots, ABasketGivesNoMoreThanItsCapAndClosesWhileItIsReached) {
    Start(carrotsField, {.lose = "Moves(9)",
                         .specials = "FrimblesCarrotController(3,2);Tile(4,2,FrimblesCarrotBagTile,None);"
                                     "Tile(0,0,FrimblesCarrotTile,None);Tile(0,4,FrimblesCarrotTile,None)"});
    const Ref<FrimblesCarrotBagTile> basket = Basket({4, 2});
    const Ref<FrimblesCarrotTile> first = TileAt({0, 0}).As<FrimblesCarrotTile>();
    basket->carrotsFromBasket = {first, TileAt({0, 4}).As<FrimblesCarrotTile>()};
    const int& created = CountOf(FrimblesCarrotTile::OnFrimblyCarrotInitialized);
    const int& hits = CountOf(FrimblesCarrotBagTile::OnFrimblesCarrotBagMatched);

    // Two out of three: one more is sent, and a second hit while it flies sends nothing.
    TileAt({4, 2})->Destroy();
    Step();
    TileAt({4, 2})->Destroy();
    ASSERT_TRUE(StepUntil([&] { return !basket->isSpawning; }, 10));
    Settle();
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(basket->NumCarrotsOut(), 3);
    EXPECT_FALSE(basket->basketRenderer->IsOpen());

    // At the cap a hit gives nothing, and leaves the basket ready for the next.
    HitBasket({4, 2}, hits);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(CreaturesRunning(), 0);
    EXPECT_EQ(Logic().UnstableLock(), 0);

    // Collecting one opens it again.
    Hit(first->BoardPiece()->BoardPosition());
    EXPECT_TRUE(basket->basketRenderer->IsOpen());
    EXPECT_EQ(basket->NumCarrotsOut(), 2);
}

TEST_F(Carrots, AHitThatFindsTooFewCellsOrNoCreatureLeavesNoHoldBehind) {
    // Only one plain gem on the board: the second carrot has no cell.
    Start({"R", "B", "G"}, {.lose = "Moves(9)",
                            .specials = "FrimblesCarrotController(5,2);Tile(0,0,FrimblesCarrotBagTile,None);"
                                        "Tile(2,0,FrimblesCarrotTile,None)"});
    const int& created = CountOf(FrimblesCarrotTile::OnFrimblyCarrotInitialized);
    const int& hits = CountOf(FrimblesCarrotBagTile::OnFrimblesCarrotBagMatched);
    HitBasket({0, 0}, hits);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(TileAt({1, 0}).Is<FrimblesCarrotTile>());
    EXPECT_EQ(Logic().UnstableLock(), 0);
    EXPECT_TRUE(TileSwitchInput::Instance()->IsEnabled());
    EXPECT_FALSE(Basket({0, 0})->isSpawning);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());

    // Without its creature the controller sends nobody, and closes no cell.
    Hit({1, 0});
    FindComponent<FrimblesCarrotController>()->frimblyEffect = nullptr;
    HitBasket({0, 0}, hits);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(Cell({1, 0}).AllowsTileFalling());
    EXPECT_EQ(Logic().UnstableLock(), 0);
}

TEST_F(Carrots, TheRunClearsGemsButPassesCarrotsBasketsAndThawsTheFrostUnderThem) {
    Start({"Y B P G O", "R 110001 Y B R", "G Y O P Y"},
          {.lose = "Moves(9)",
           .specials = "FrimblesCarrotController(5,2);Tile(1,1,FrimblesCarrotTile,None);"
                       "Tile(1,3,FrimblesCarrotBagTile,None)"});
    const Ref<NormalTile> carrot = TileAt({1, 1});
    const Ref<NormalTile> basket = TileAt({1, 3});
    const Ref<NormalTile> gem = TileAt({1, 2});
    const Ref<NormalTile> last = TileAt({1, 4});
    // A creature that has laid its carrot in column 0 runs right, to the board's last column.
    const Ref<FrimblyEffect> creature =
        Instantiate(Templates::Load("FrimblyEffect"), Placement{.position = Cell({1, 0}).WorldPosition()})
            ->GetComponent<FrimblyEffect>();
    const int& runsEnded = CountOf(FrimblyEffect::OnFrimblyRunAwayFinished);
    creature->RunAway(Ref(&Cell({1, 0})));
    ASSERT_TRUE(StepUntil([&] { return runsEnded == 1; }, 3));
    EXPECT_FALSE(gem);
    EXPECT_FALSE(last);
    EXPECT_TRUE(carrot);
    EXPECT_TRUE(basket);
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({1, 1})).NumLayers(), 0);
    // It vanishes a little after its last jump.
    EXPECT_TRUE(StepUntil([&] { return !creature; }, 3));
}

TEST_F(Carrots, ACreatureLaysNoCarrotOnACellKeptForSomethingOnItsWay) {
    Start({"R", "B"},
          {.lose = "Moves(9)", .specials = "FrimblesCarrotController(5,1);Tile(0,0,FrimblesCarrotBagTile,None)"});
    const Ref<FrimblesCarrotBagTile> basket = Basket({0, 0});
    const int& created = CountOf(FrimblesCarrotTile::OnFrimblyCarrotInitialized);
    basket->Destroy();
    Logic().UnsettleBoard();
    // The only gem's cell is chosen for the carrot; then a Frimble pile on the move keeps it for itself.
    ASSERT_TRUE(StepUntil([] { return !Cell({1, 0}).AllowsTileFalling(); }, 3));
    Cell({1, 0}).willHaveSpecialTile = true;
    ASSERT_TRUE(StepUntil([&] { return !basket->isSpawning; }, 10));
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(TileAt({1, 0}));
    EXPECT_EQ(basket->NumCarrotsOut(), 0);
    EXPECT_TRUE(Cell({1, 0}).AllowsTileFalling());
    Cell({1, 0}).willHaveSpecialTile = false;
    Settle();
    EXPECT_EQ(Logic().UnstableLock(), 0);
}

}  // namespace

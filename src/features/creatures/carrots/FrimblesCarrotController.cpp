/*
 * Runs the carrot baskets of a level. A basket's hit event starts HitBasketToSpawn, which picks
 * cells, has their tiles cleared and sends a creature to each; the creature's callback lays the
 * carrot and records it in the basket. A destroyed carrot comes back through
 * HandleOnFrimblyCarrotDestroyed, which takes it off its basket's list and reports it to the goal.
 * The basket's isSpawning flag keeps its hits from overlapping, and bpUsed remembers the chosen
 * cells until the board next settles.
 */
#include "features/creatures/carrots/FrimblesCarrotController.h"

#include <cmath>

#include "board/goals/WinConditionList.h"
#include "board/grid/BoardPieceValidator.h"
#include "board/level_text/LevelGrammar.h"
#include "board/moves/BoardShuffleController.h"
#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "features/creatures/carrots/FrimblesCarrotBagRenderer.h"
#include "features/creatures/carrots/FrimblesCarrotBagTile.h"
#include "features/creatures/carrots/FrimblesCarrotRenderer.h"
#include "features/creatures/carrots/FrimblesCarrotTile.h"
#include "features/creatures/carrots/FrimblyEffect.h"
#include "features/creatures/carrots/WinDestroyFrimblesCarrot.h"

REGISTER_TYPE(FrimblesCarrotController, Component);

namespace {

constexpr float tileClearedAfter = 0.4f;
constexpr float secondsBetweenCreatures = 0.2f;
constexpr float inputBackAfter = 0.5f;

void CreateFrimblesCarrotController(BoardBuild& /*build*/, const Token& token) {
    const auto controller = Match3BoardRenderer::SpawnSpecialController<FrimblesCarrotController>();
    // Both arguments are optional: with none the fields keep 5 and 2, and with one only the
    // basket's limit changes.
    if (token.Count() > 0) controller->maxCarrotsInBasket = token.Int(0);
    if (token.Count() > 1) controller->carrotsToSpawn = token.Int(1);
    controller->frimblyEffect = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("FrimblyEffect");
}

const GrammarEntry frimblesCarrotControllerRow{
    ControllerRow{.name = "FrimblesCarrotController",
                  .repeatedArguments = {Argument::Count},
                  .tiles = {TileSpawnType::FrimblesCarrotBagTile, TileSpawnType::FrimblesCarrotTile},
                  .create = CreateFrimblesCarrotController}};

}  // namespace

void FrimblesCarrotController::Describe(TypeBuilder<FrimblesCarrotController>& type) {
    type.Field("maxCarrotsInBasket", &FrimblesCarrotController::maxCarrotsInBasket)
        .Field("carrotsToSpawn", &FrimblesCarrotController::carrotsToSpawn)
        .Field("frimblyEffect", &FrimblesCarrotController::frimblyEffect);
}

int FrimblesCarrotController::GetDistance(const Match3BoardPiece& beginning, const Match3BoardPiece& destination) {
    const BoardCoord delta = destination.BoardPosition() - beginning.BoardPosition();
    // The cast drops the fraction: 1 row and 2 columns apart give 2.23, hence 2. The creature's
    // jump is chosen by this number.
    return static_cast<int>(std::sqrt(static_cast<float>(delta.row * delta.row + delta.col * delta.col)));
}

void FrimblesCarrotController::OnStart() {
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &FrimblesCarrotController::HandleOnStartGame);
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &FrimblesCarrotController::HandleOnPostStableBoard);
    FrimblesCarrotBagTile::OnFrimblesCarrotBagMatched.Subscribe(
        this, &FrimblesCarrotController::HandleOnFrimblesCarrotBasketMatched);
    FrimblesCarrotTile::OnFrimblyCarrotDestroyed.Subscribe(this,
                                                           &FrimblesCarrotController::HandleOnFrimblyCarrotDestroyed);
    FrimblyEffect::OnFrimblyRunAwayFinished.Subscribe(
        this, &FrimblesCarrotController::FrimblyEffect_OnFrimblyRunAwayFinished);
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    // Stays null in a level without a carrot goal, so the methods that use it test it first.
    if (logic && logic->winConditions) winCondition = logic->winConditions->Get<WinDestroyFrimblesCarrot>();
}

void FrimblesCarrotController::OnDestroy() {
    // These events are static and can outlive the controller, so each subscription made in OnStart
    // is taken back here.
    Match3BoardGameLogic::OnStartGame.Unsubscribe(this, &FrimblesCarrotController::HandleOnStartGame);
    Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &FrimblesCarrotController::HandleOnPostStableBoard);
    FrimblesCarrotBagTile::OnFrimblesCarrotBagMatched.Unsubscribe(
        this, &FrimblesCarrotController::HandleOnFrimblesCarrotBasketMatched);
    FrimblesCarrotTile::OnFrimblyCarrotDestroyed.Unsubscribe(this,
                                                             &FrimblesCarrotController::HandleOnFrimblyCarrotDestroyed);
    FrimblyEffect::OnFrimblyRunAwayFinished.Unsubscribe(
        this, &FrimblesCarrotController::FrimblyEffect_OnFrimblyRunAwayFinished);
}

void FrimblesCarrotController::HandleOnStartGame() {
    // The list is built afresh from the board as the game starts; it is where a destroyed carrot's
    // basket is looked up later.
    allBasketsOnBoard.clear();
    for (const Ref<Match3BoardPiece>& cell : Match3BoardGameLogic::Instance()->Board().Cells()) {
        if (const Ref<FrimblesCarrotBagTile> basket = cell->Tile().As<FrimblesCarrotBagTile>())
            allBasketsOnBoard.push_back(basket);
    }
}

void FrimblesCarrotController::HandleOnFrimblesCarrotBasketMatched(FrimblesCarrotBagTile& basket) {
    // The exchange sets the flag and returns its old value, so a hit that comes during a spawn is
    // dropped, not queued.
    if (std::exchange(basket.isSpawning, true)) return;
    StartRoutine(HitBasketToSpawn(Ref(&basket)));
}

Routine FrimblesCarrotController::HitBasketToSpawn(Ref<FrimblesCarrotBagTile> basket) {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    while (BoardShuffleController::IsReshuffling() || logic->IsGameOver()) co_await NextFrame{};
    // The basket may have gone during the wait above.
    if (!basket) co_return;

    int toSpawn = 0;
    // A hit never takes the basket past its limit. With a limit of 5 and 2 per hit, 4 carrots out
    // give min(1, 2) = 1, and 5 out leave toSpawn at 0.
    if (const int out = basket->NumCarrotsOut(); out < maxCarrotsInBasket)
        toSpawn = std::min(maxCarrotsInBasket - out, carrotsToSpawn);
    const bool goalMet = winCondition && !winCondition->destroyTiles.empty() &&
                         winCondition->destroyTiles.front().current >= winCondition->destroyTiles.front().number;
    // Without the creature there is nobody to carry a carrot, and the hit gives nothing.
    if (logic->LevelWon() || goalMet || toSpawn <= 0 || !frimblyEffect) {
        // No creature will arrive to clear the flag, and left set it would make the basket ignore
        // all later hits.
        basket->isSpawning = false;
        co_return;
    }

    if (basket->basketRenderer) basket->basketRenderer->HitBasket();
    // This local lives until the routine ends, across all its waits, which is why the last wait
    // below delays the return of input.
    const InputHold input;
    logic->UnsettleBoard();
    // The hit holds the board while it sends; each creature holds it too until it has run off the board.
    const BoardHold hold;
    // Shared with the callbacks because they outlive this routine's locals: with 2 creatures the
    // routine ends after 0.2 + 0.2 + 0.5 = 0.9 seconds, before the first carrot is laid.
    const auto arrivals = std::make_shared<int>(0);
    for (int index = 0; index < toSpawn; ++index) {
        // The cells already chosen are passed in so that two creatures are not sent to the same
        // one.
        const Ref<Match3BoardPiece> cell = NormalTileValidator().GetCandidate({}, bpUsed);
        if (!cell || !basket) {
            // Fewer creatures than toSpawn were sent, so the arrival count cannot reach it and the
            // flag has to be cleared here.
            if (basket) basket->isSpawning = false;
            co_return;
        }
        bpUsed.push_back(cell);
        // Keeps other tiles from dropping into the cell once it is cleared; the callback lifts
        // this on landing.
        cell->SetAllowTileFalling(false);
        StartRoutine(DestroyTileFromPiece(cell));
        // The basket is captured as a Ref because it may be gone by the landing. The cell is
        // opened to falling tiles again in either case.
        FrimblyStealCarrot(*basket, *cell, [this, basket, arrivals, toSpawn](Match3BoardPiece& bp) {
            bp.SetAllowTileFalling(true);
            // The creature lays its carrot only on a cell that its tile has left, and not on one kept for
            // something on its way there, such as a Frimble pile that moves.
            if (!bp.HasTile() && !bp.willHaveSpecialTile) {
                const Ref<FrimblesCarrotTile> carrot =
                    bp.BoardRenderer()->SpawnSpecificTileAt<FrimblesCarrotTile>(bp.BoardPosition());
                if (basket && carrot) basket->carrotsFromBasket.push_back(carrot);
            }
            if (!basket) return;
            // Runs after the new carrot is in the list, so that the carrot which reaches the limit
            // also closes the basket.
            ManageBasketState(*basket);
            // The last arrival ends the spawn: with toSpawn at 2, the first makes the count 1 and
            // the second clears the flag.
            if (++*arrivals == toSpawn) basket->isSpawning = false;
        });
        co_await Seconds{secondsBetweenCreatures};
    }
    co_await Seconds{inputBackAfter};
}

Routine FrimblesCarrotController::DestroyTileFromPiece(Ref<Match3BoardPiece> piece) {
    co_await Seconds{tileClearedAfter};
    // Tested after the wait, since the cell or its tile may have gone in the meantime.
    if (piece && piece->HasTile()) piece->Tile()->Destroy();
}

void FrimblesCarrotController::FrimblyStealCarrot(FrimblesCarrotBagTile& basket, Match3BoardPiece& bp,
                                                  std::function<void(Match3BoardPiece&)> onSuccess) {
    if (!frimblyEffect || !basket.BoardPiece()) return;
    const int distance = GetDistance(*basket.BoardPiece(), bp);
    const Ref<SceneObject> creature = Instantiate(frimblyEffect, Placement{.position = basket.WorldPosition()});
    if (const Ref<FrimblyEffect> effect = creature->GetComponent<FrimblyEffect>())
        effect->StealCarrot(basket.BoardPiece(), Ref(&bp), distance, std::move(onSuccess));
}

void FrimblesCarrotController::ManageBasketState(FrimblesCarrotBagTile& basket) {
    // Open means there is room for another carrot: with a limit of 5, 4 out keeps it open and 5
    // out closes it.
    if (basket.basketRenderer) basket.basketRenderer->OpenBasket(basket.NumCarrotsOut() < maxCarrotsInBasket);
}

void FrimblesCarrotController::FrimblyEffect_OnFrimblyRunAwayFinished() {
    // The creature has given back its own hold; the board may settle now.
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) logic->TryCheckStableBoard();
}

void FrimblesCarrotController::HandleOnFrimblyCarrotDestroyed(FrimblesCarrotTile& carrot) {
    for (const Ref<FrimblesCarrotBagTile>& basket : allBasketsOnBoard) {
        if (!basket || std::ranges::find(basket->carrotsFromBasket, Ref(&carrot)) == basket->carrotsFromBasket.end())
            continue;
        // The carrot raises its event before it dies, so its Ref still tests true and
        // NumCarrotsOut would count it. It must be erased by hand before the basket's look is
        // updated.
        std::erase(basket->carrotsFromBasket, Ref(&carrot));
        ManageBasketState(*basket);
        break;
    }
    const Ref<FrimblesCarrotRenderer> look = carrot.frimblesCarrotRenderer;
    // With the level won, or no goal to count for, the carrot only shows its effect and takes no
    // hold.
    if (Match3BoardGameLogic::Instance()->LevelWon() || !winCondition) {
        if (look) look->DestroyEffect();
        return;
    }
    // The turn waits for the carrot to be counted, so that a last carrot in flight is not taken for a loss.
    const auto flight = std::make_shared<BoardHold>();
    // The copies of this callback share one hold, which ends with the last of them. The local
    // copies go when this function returns, so the one given to the flight keeps the board held.
    const auto count = [goal = winCondition, flight] {
        if (goal) goal->RaiseForceScoreUpdate();
    };
    if (look) {
        look->CreateTargetEffect(TARGET_POSITION, count);
    } else {
        // Without a look there is no flight, so the carrot is counted at once.
        count();
    }
}

/*
 * Runs a basket two cells wide that catches pine cones from above and steps sideways between
 * moves. Its own cell is the left one, and the footprint holds both. A routine looks every frame
 * for a resting cone over either half and lets Collect fly it in, one at a time. When the board
 * has settled, MoveBasket picks a direction, swaps the basket with the tile in its way and slides
 * both. Catching pauses while the basket moves.
 */
#include "features/creatures/baskets/BasketPineConesTile.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/moves/BoardShuffleController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "features/creatures/baskets/BasketPineConesTileRenderer.h"
#include "features/creatures/baskets/PineConeTile.h"
#include "features/kit/BeltCell.h"

REGISTER_TYPE(BasketPineConesTile, BrimoraNormalTile);

namespace {

// A missing cell is no hole here, so callers test for null themselves.
bool BasketPineConesIsHole(const Ref<Match3BoardPiece>& cell) { return cell && cell.Is<EmptyBoardPiece>(); }

/// A side the basket may step to: a cell that is no hole, free or holding a tile the player may move. A belt would
/// tear the basket in two.
bool IsFree(const Ref<Match3BoardPiece>& cell) {
    return cell && !BasketPineConesIsHole(cell) && !BeltCell::IsBelt(cell) &&
           (!cell->HasTile() || cell->Tile()->IsUserMoveable());
}

bool BasketPineConesIsGameOver() { return Match3BoardGameLogic::Instance()->IsGameOver(); }

}  // namespace

void BasketPineConesTile::Describe(TypeBuilder<BasketPineConesTile>& type) {
    type.Field("movementDuration", &BasketPineConesTile::movementDuration)
        .Field("windGustDelay", &BasketPineConesTile::windGustDelay)
        .Field("easeType", &BasketPineConesTile::easeType)
        .Field("tileCollectAnimDelay", &BasketPineConesTile::tileCollectAnimDelay);
}

void BasketPineConesTile::OnWake() {
    BrimoraNormalTile::OnWake();
    direction = TileMoveDirection::Left;
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this, &BasketPineConesTile::HandleOnNewMove);
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &BasketPineConesTile::HandleOnPostStableBoard);
}

void BasketPineConesTile::OnStart() {
    BrimoraNormalTile::OnStart();
    // Fetched before the catching routine starts, since Collect catches nothing without it.
    basketRenderer = GetComponentInChildren<BasketPineConesTileRenderer>();
    StartRoutine(CheckTopTileColor());
}

void BasketPineConesTile::OnDestroy() {
    Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &BasketPineConesTile::HandleOnPostStableBoard);
    // The board logic may be gone before the basket when a level is torn down, while the static
    // event above needs no instance.
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &BasketPineConesTile::HandleOnNewMove);
    }
    footprint.Release();
    BrimoraNormalTile::OnDestroy();
}

void BasketPineConesTile::InitAfterAttachedToBoard() {
    BrimoraNormalTile::InitAfterAttachedToBoard();
    CreateAdditionalTiles();
}

Ref<Match3BoardPiece> BasketPineConesTile::RightCell() const { return BoardPiece() ? BoardPiece()->Right() : nullptr; }

void BasketPineConesTile::CreateAdditionalTiles() {
    const Ref<Match3BoardPiece> right = RightCell();
    // Without a cell for the right half the basket takes no footprint, and MoveBasket then never
    // steps.
    if (!right || BasketPineConesIsHole(right)) {
        Log::Error("[BasketConePinesTile] Need to exist a board piece at right");
        return;
    }
    footprint.StandOn(*this, *BoardPiece());
}

Routine BasketPineConesTile::CheckTopTileColor() {
    while (!IsDestroying()) {
        // A reshuffle or a step would change the cells above during the test, and one cone must be
        // in the basket before the next is looked for.
        if (!IsMoving() && collecting == 0 && !BoardShuffleController::IsReshuffling() && BoardPiece()) {
            // Read anew each time, because the basket's cell changes with every step.
            topsBoardPiece = {BoardPiece()->Top(), BoardPiece()->TopRight()};
            CatchTest();
        }
        co_await NextFrame{};
    }
}

// Takes at most one cone per call, the one over the left half first. Cones that are being
// switched, matched, destroyed, moved or dropped are left for a later frame, when they have come
// to rest.
void BasketPineConesTile::CatchTest() {
    for (const Ref<Match3BoardPiece>& top : topsBoardPiece) {
        if (!top) continue;
        const Ref<PineConeTile> cone = top->Tile().As<PineConeTile>();
        if (!cone || cone->isTileSwitching || cone->IsMatched() || cone->IsDestroying() || cone->IsMoving() ||
            cone->IsBrimora() || cone->IsDropping()) {
            continue;
        }
        Collect(*cone);
        return;
    }
}

// Takes the cone off the board at once and lets it shrink into the basket. Only when it arrives is
// it collected and shown there.
void BasketPineConesTile::Collect(PineConeTile& cone) {
    if (collecting != 0 || !basketRenderer) return;
    // Counted before the flight, so the position asked for is that of the new cone: the first
    // catch asks for position 1. No other catch can start before this one ends, so the completion
    // still reads the same number.
    ++tilesCollected;
    collecting = 1;
    const Vec3 target = basketRenderer->GetPineConePosition(tilesCollected);
    cone.DisableTileLogic();
    // Nothing else may destroy the cone in flight; the completion lifts this just before it
    // collects it.
    cone.isDestructible = false;
    // Emptied only if it still holds this cone, so that another tile there is not wiped out.
    if (cone.BoardPiece() && cone.BoardPiece()->Tile() == &cone) cone.BoardPiece()->SetTile(nullptr);
    cone.SetBoardPieceRef(BoardPiece());
    basketRenderer->PlaySoundTileIntoBasket();
    const Ref<PineConeTile> caught(cone);
    Tween::On(caught.Get(), tileCollectAnimDelay).Position({target.x, target.y, -0.5f}).Eased(Ease::InSine);
    Tween::On(caught.Get(), tileCollectAnimDelay)
        .LocalScale({0.2f, 0.2f, 1})
        .Eased(Ease::InSine)
        .OnComplete(this, [this, caught] {
            if (caught) {
                caught->isDestructible = true;
                caught->Collect();
            }
            if (basketRenderer) {
                basketRenderer->ShowPineCone(tilesCollected);
                basketRenderer->PlayHitAnim();
            }
            --collecting;
        });
}

void BasketPineConesTile::HandleOnPostStableBoard() { StartRoutine(MoveBasket()); }

bool BasketPineConesTile::CanSwitchWithTile(const NormalTile& tile) {
    return !tile.IsMoving() && !tile.IsMatched() && !tile.IsDestroying() && !tile.IsBrimora();
}

// Looks for a basket whose right half is two cells to the left and which is heading right. With
// this one at column 4 and the other's right half at column 2, both would step into column 3.
bool BasketPineConesTile::IsLeftBasketApproaching(const Match3BoardPiece& cell) const {
    const Ref<Match3BoardPiece> left = cell.Left();
    const Ref<Match3BoardPiece> twoLeft = left ? left->Left() : nullptr;
    const Ref<BasketPineConesTile> other = twoLeft ? twoLeft->Tile().As<BasketPineConesTile>() : nullptr;
    return other && other.Get() != this && other->Direction() == TileMoveDirection::Right;
}

// Chooses the direction and tells whether to step now. The basket keeps going until its way is
// blocked, then turns if the other side is free. With both sides blocked it stays and keeps its
// direction.
bool BasketPineConesTile::UpdateBasketMoveDirection() {
    const Ref<Match3BoardPiece> own = BoardPiece();
    const Ref<Match3BoardPiece> right = RightCell();
    if (!own || !right) return false;
    const Ref<Match3BoardPiece> leftSide = own->Left();
    const Ref<Match3BoardPiece> rightSide = right->Right();
    const bool leftFree = IsFree(leftSide);
    const bool rightFree = IsFree(rightSide);
    if (direction == TileMoveDirection::Right) {
        if (rightFree) return true;
        if (!leftFree) return false;
        ChangeDirection(TileMoveDirection::Left);
        return true;
    }
    const bool approaching = IsLeftBasketApproaching(*own);
    if (!approaching && leftFree) return true;
    if (!rightFree) return false;
    ChangeDirection(TileMoveDirection::Right);
    // When it turns away from an approaching basket it only turns and stays where it is; when it
    // turns because the left is blocked it steps right at once.
    return !approaching;
}

Routine BasketPineConesTile::MoveBasket() {
    // The board can settle again while a step is under way, and a second step would work on cells
    // that are changing.
    if (isTryingToMoveBasket) co_return;
    isTryingToMoveBasket = true;
    co_await EndOfFrame{};
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    if (movesAccum == 0 || BasketPineConesIsGameOver() || !footprint.IsOccupying()) {
        movesAccum = 0;
        isTryingToMoveBasket = false;
        co_return;
    }
    // However many moves have piled up, they give one step.
    movesAccum = 0;
    // The board must not count as settled during the step. The early exits below ask for the
    // stability check again, or the board would stay unsettled.
    logic.UnsettleBoard();
    if (!UpdateBasketMoveDirection()) {
        isTryingToMoveBasket = false;
        logic.TryCheckStableBoard();
        co_return;
    }

    const Ref<Match3BoardPiece> own = BoardPiece();
    const Ref<Match3BoardPiece> right = RightCell();
    const bool isRight = direction == TileMoveDirection::Right;
    const Ref<Match3BoardPiece> destination = isRight ? right->Right() : own->Left();
    // The cell that the basket leaves, not the one on the left. From columns 3 and 4 a step right
    // enters 5 and leaves 3, with the new origin at 4; a step left enters 2 and leaves 4, with the
    // new origin at 2.
    const Ref<Match3BoardPiece> left = isRight ? own : right;
    const Ref<NormalTile> displaced = destination->Tile();
    if (displaced && !CanSwitchWithTile(*displaced)) {
        isTryingToMoveBasket = false;
        logic.TryCheckStableBoard();
        co_return;
    }
    const Ref<Match3BoardPiece> newOrigin = isRight ? right : destination;
    // The cell it leaves is let go and the one it enters held, for as long as the step takes.
    footprint.Release();
    footprint.AlsoBlock(*destination);
    footprint.AlsoBlock(isRight ? *right : *own);
    if (displaced) {
        // Marked as moving with its gravity off, so the tile neither falls nor gets matched before
        // it has reached its new cell.
        displaced->SetIsMoving(true);
        displaced->SetGravityUpdateEnabled(false);
    }
    RaiseOnBasketPineConesMove();
    co_await Seconds{windGustDelay};

    // Also right when nothing was displaced: the empty reference clears the cell.
    left->SetTile(displaced);
    if (displaced) displaced->SetBoardPieceRef(left);
    destination->SetTile(Ref<NormalTile>(*this));
    // On a step left the basket's old cell becomes its right half and already holds it, so only a
    // step right needs this.
    if (isRight) right->SetTile(Ref<NormalTile>(*this));
    SetBoardPieceRef(newOrigin);
    if (displaced) Tween::On(displaced.Get(), movementDuration).LocalPosition(left->LocalPosition()).Eased(easeType);

    // The basket never falls: its gravity stays off, before, during and after the step.
    SetIsMoving(true);
    const float oldX = LocalPosition().x;
    const float newX = newOrigin->LocalPosition().x;
    if (basketRenderer) {
        basketRenderer->PlaySoundMovementBasket();
        newX < oldX ? basketRenderer->PlayMoveRightAnim() : basketRenderer->PlayMoveLeftAnim();
    }
    Tween::On(this, movementDuration).LocalPosition(newOrigin->LocalPosition()).Eased(easeType);
    co_await Seconds{movementDuration};
    if (displaced) {
        displaced->SetGravityUpdateEnabled(true);
        displaced->SetIsMoving(false);
    }
    // Takes both cells anew from the new origin, which the next step requires.
    footprint.Occupy(*newOrigin);
    // Lets the catching routine look above the basket again.
    SetIsMoving(false);
    isTryingToMoveBasket = false;
}

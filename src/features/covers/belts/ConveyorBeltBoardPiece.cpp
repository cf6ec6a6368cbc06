/*
 * Carries a belt's tile one cell along and keeps the belt's looks in line with it. `Step` notes
 * the tile and the handle's facing, slides tray and tile together, waits, and then writes both
 * into the next belt through `HandOver`. Since every belt of a loop is stepping at once, a belt
 * may receive its new tile before it has passed on its old one; `tileToMove`, `isStepping` and
 * `isReceiving` keep the two apart. Tile changes from elsewhere arrive through
 * `HandleTileChanged`, which snaps the tile into place and sees to its collider.
 */
#include "features/covers/belts/ConveyorBeltBoardPiece.h"

#include "board/moves/BoardShuffleController.h"
#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardAnimations.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(ConveyorBeltBoardPiece, Match3BoardPiece);

namespace {

using Pictures = ConveyorBeltBoardPiece::ConveyorBeltBackgroundPieces;

// One way to show the track: which of the belt's own pictures to use, as a member pointer, and its
// turn about z. `UpperLeft` is type 2, so it takes entry 1: the upper right picture turned by -90
// degrees.
struct Background {
    AssetRef<Sprite> Pictures::*picture;
    float degrees;
};

/// By background type, from the first after `None`.
constexpr std::array<Background, 12> backgrounds{{
    {&Pictures::upperRight, 0},
    {&Pictures::upperRight, -90},
    {&Pictures::upperRight, 90},
    {&Pictures::upperRight, 180},
    {&Pictures::straight, 0},
    {&Pictures::straight, 180},
    {&Pictures::straight, 90},
    {&Pictures::straight, -90},
    {&Pictures::bottomLeftAlt, 0},
    {&Pictures::bottomLeftAlt, -90},
    {&Pictures::bottomLeftAlt, 90},
    {&Pictures::bottomLeftAlt, -180},
}};

Ref<ConveyorBeltBoardPiece> BeltUnder(const NormalTile& tile) { return tile.BoardPiece().As<ConveyorBeltBoardPiece>(); }

/// Keeps a tile out of everyone else's hands while it slides along.
class Ride {
public:
    // The old `isUserMoveable` is saved in the same stroke that clears it, so `End` can restore
    // it. The lock is a member and so lasts as long as the ride itself.
    Ride(NormalTile& rider, Vec3 offset, float seconds)
        : tile(rider), lock(rider), wasUserMoveable(std::exchange(rider.isUserMoveable, false)) {
        rider.SetIsMoving(true);
        Tween::On(rider.Object(), seconds).Position(rider.WorldPosition() + offset).Eased(Ease::InOutSine);
    }

    // Call this after the hand-over, because it sets the blocked state on the cell that the tile
    // belongs to by then. A tile destroyed on the way is left alone. The tile may have become
    // Brimora during the ride, so that is asked now and not at the start.
    void End() const {
        if (!tile || tile->IsDestroying()) return;
        tile->isUserMoveable = wasUserMoveable && !tile->IsBrimora();
        tile->SetIsMoving(false);
        // Its new cell could not tell this while the tile still moved.
        tile->BoardPiece()->SetIsBlocked(tile->IsFixedInPlace() && !tile->IsBrimora());
    }

private:
    Ref<NormalTile> tile;
    TileLock lock;
    bool wasUserMoveable;
};

}  // namespace

void ConveyorBeltBoardPiece::ConveyorBeltBackgroundPieces::Describe(TypeBuilder<ConveyorBeltBackgroundPieces>& type) {
    type.Field("bottomLeftAlt", &Pictures::bottomLeftAlt)
        .Field("upperRight", &Pictures::upperRight)
        .Field("straight", &Pictures::straight);
}

void ConveyorBeltBoardPiece::Describe(TypeBuilder<ConveyorBeltBoardPiece>& type) {
    type.Field("modelTransform", &ConveyorBeltBoardPiece::modelTransform)
        .Field("handleTransform", &ConveyorBeltBoardPiece::handleTransform)
        .Field("boardBackgroundTransform", &ConveyorBeltBoardPiece::boardBackgroundTransform)
        .Field("arrowTransform", &ConveyorBeltBoardPiece::arrowTransform)
        .Field("maskRenderer", &ConveyorBeltBoardPiece::maskRenderer)
        .Field("moveTime", &ConveyorBeltBoardPiece::moveTime)
        .Field("backgroundPieces", &ConveyorBeltBoardPiece::backgroundPieces);
}

BoardCoord ConveyorBeltBoardPiece::StepOf(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up: return OffsetOf(LinkType::Top);
        case MoveDirection::Right: return OffsetOf(LinkType::Right);
        case MoveDirection::Down: return OffsetOf(LinkType::Bottom);
        case MoveDirection::Left: return OffsetOf(LinkType::Left);
    }
    return {};
}

ConveyorBeltBoardPiece::HandleFacingDirection ConveyorBeltBoardPiece::GetRandomHandleFacingDirection() {
    // The upper bound is exclusive, so this is an even choice between 0 and 1.
    return Random::Range(0, 2) == 0 ? HandleFacingDirection::Right : HandleFacingDirection::Left;
}

void ConveyorBeltBoardPiece::OnWake() {
    Match3BoardPiece::OnWake();
    // Each belt hears of every switch on the board, so the handlers pick out the ones that concern
    // it.
    Match3BoardGameLogic::OnUserStartedTilesSwitch.Subscribe(this, &ConveyorBeltBoardPiece::HandleSwitchStarted);
    Match3BoardGameLogic::Instance()->BoardAnimations()->OnTilesSwitchAnimFinished.Subscribe(
        this, &ConveyorBeltBoardPiece::HandleSwitchFinished);
}

void ConveyorBeltBoardPiece::InitComponent(Match3BoardRenderer& renderer) {
    Match3BoardPiece::InitComponent(renderer);
    OnTileChanged.Subscribe(this, &ConveyorBeltBoardPiece::HandleTileChanged);
    // Only the starting value is random; from then on each step passes the facing to the next
    // belt.
    UpdateHandleFacingDirection(GetRandomHandleFacingDirection());
}

void ConveyorBeltBoardPiece::SetDirection(MoveDirection value) {
    direction = value;
    // Up gives 0 turns, right 1 and left 3, so the arrow is set to 0, -90 or -270 degrees:
    // clockwise from its upward drawing.
    const int quarterTurns = static_cast<int>(value) - static_cast<int>(MoveDirection::Up);
    if (arrowTransform) arrowTransform->SetLocalEulerAngles({0, 0, -90 * quarterTurns});
}

void ConveyorBeltBoardPiece::SetBoardPieceBackground(BoardPieceBackgroundType value) {
    boardPieceBackground = value;
    UpdateBoardBackground();
}

void ConveyorBeltBoardPiece::UpdateBoardBackground() {
    // `None` becomes -1 and is skipped, as is any number past the last type, 12, which is index
    // 11. The track then keeps the look it has.
    const int index = static_cast<int>(boardPieceBackground) - 1;
    if (!boardBackgroundTransform || index < 0 || index >= std::ssize(backgrounds)) return;
    const Background& background = backgrounds[index];
    const Ref<Renderer> track = boardBackgroundTransform->GetComponent<Renderer>();
    track->OwnMaterial()->SetTexture(Material::mainTexture, backgroundPieces.*background.picture);
    // Only the z angle is replaced; x and y stay as they were set up.
    boardBackgroundTransform->SetLocalEulerAngles(
        Vec3(Vec2(boardBackgroundTransform->LocalEulerAngles()), background.degrees));
}

void ConveyorBeltBoardPiece::UpdateHandleFacingDirection(HandleFacingDirection facing) {
    if (!handleTransform) return;
    handleFacingDirection = facing;
    Vec3 scale = handleTransform->LocalScale();
    // The sign of x mirrors the handle. Taking the absolute value first keeps the size and makes
    // repeated calls harmless: -2 facing right becomes 2, and stays 2.
    scale.x = facing == HandleFacingDirection::Right ? std::abs(scale.x) : -std::abs(scale.x);
    handleTransform->SetLocalScale(scale);
}

void ConveyorBeltBoardPiece::EnableMask() {
    if (maskRenderer) maskRenderer->SetEnabled(true);
}

void ConveyorBeltBoardPiece::DisableMask() {
    if (maskRenderer) maskRenderer->SetEnabled(false);
}

void ConveyorBeltBoardPiece::HandleSwitchStarted(NormalTile& src, NormalTile& dst) {
    if (Tile() == &src || Tile() == &dst) DisableMask();
}

void ConveyorBeltBoardPiece::HandleSwitchFinished(NormalTile& src, NormalTile& dst) {
    // By now the tiles may have changed cells, so each is asked where it lies, instead of
    // comparing with the tile that this belt holds.
    if (BeltUnder(src) == this || BeltUnder(dst) == this) EnableMask();
}

// Runs for each change of the cell's tile, also for the one that the previous belt's `HandOver`
// makes. That one must not touch `tileToMove`: this belt may still have its old tile to pass on,
// and would send the newcomer two cells instead.
void ConveyorBeltBoardPiece::HandleTileChanged() {
    ResetTilePosition();
    // Set before the check, which leaves it standing during a reshuffle or after the game's end,
    // so that the next `Step` tries again.
    hasPendingTileColliderCheck = true;
    // Snapped into place, the tile has missed the fall that would have made it touchable, and the belt's next step may
    // wait for a move that only this tile can make.
    CheckTileCollider();
    // A rider can be destroyed or replaced on its way; what the cell holds then is what goes on.
    if (isStepping && !isReceiving) tileToMove = Tile();
}

void ConveyorBeltBoardPiece::Reset() {
    if (isStepping) return;
    tileToMove = nullptr;
    if (modelTransform) modelTransform->SetLocalPosition({0, 0, modelTransform->LocalPosition().z});
}

Routine ConveyorBeltBoardPiece::Step() {
    // Taken before the wait, since the previous belt may hand over first and overwrite the field
    // with its own facing.
    const HandleFacingDirection facing = handleFacingDirection;
    CheckTileCollider();
    tileToMove = Tile();
    isStepping = true;
    // This and the block below live in the coroutine, so they last through the wait and until the
    // step is over.
    const BoardHold hold;
    // A tile that fell in now would be overwritten by the hand-over.
    const CellBlock block(*this);
    Match3BoardGameLogic::Instance()->UnsettleBoard();

    if (modelTransform) {
        Tween::On(modelTransform, moveTime)
            .LocalPosition(modelTransform->LocalPosition() + StepOffset())
            .Eased(Ease::InOutSine);
    }
    std::optional<Ride> ride;
    // An empty belt steps too: its tray slides, and it hands an empty reference on, which clears
    // the next cell.
    if (tileToMove) ride.emplace(*tileToMove, StepOffset(), moveTime);
    co_await Seconds{moveTime};

    // The order matters: `End` needs the tile in its new cell, and `Reset` does nothing while
    // `isStepping` is set.
    HandOver(facing);
    if (ride) ride->End();
    isStepping = false;
    Reset();
}

// A tile that is spawned onto a belt is snapped into place, and so misses the fall that would enable its collider.
void ConveyorBeltBoardPiece::CheckTileCollider() {
    // Leaves before the flag is taken, so the check stays pending. The next line takes the flag
    // even when the cell is empty.
    if (Match3BoardGameLogic::Instance()->IsGameOver() || BoardShuffleController::IsReshuffling()) return;
    if (!std::exchange(hasPendingTileColliderCheck, false) || !HasTile()) return;
    Tile()->ActivateCollider();
    if (Tile()->isSpawnedFromBehindMask) Tile()->PutAheadOfMask();
}

Vec3 ConveyorBeltBoardPiece::StepOffset() const {
    const BoardCoord step = StepOf(direction);
    // Rows count downwards and y upwards, hence the minus. Dividing by the scale gives a distance
    // in the belt's own space: at scale 0.5, one cell of distance 1 is an offset of 2.
    return Vec3(step.col, -step.row, 0) * (Match3BoardRenderer::horizTileDistance / Object().LocalScale().x);
}

void ConveyorBeltBoardPiece::HandOver(HandleFacingDirection facing) {
    const Ref<ConveyorBeltBoardPiece> target =
        Board()->Find(BoardPosition() + StepOf(direction)).As<ConveyorBeltBoardPiece>();
    if (!target) return;
    // `SetTile` leads to the target's `HandleTileChanged`, which reads this flag, so it has to be
    // set around exactly that call.
    target->isReceiving = true;
    target->SetTile(tileToMove);
    target->isReceiving = false;
    target->UpdateHandleFacingDirection(facing);
}

/*
 * Drives one wheel's spin as a chain of coroutines. StartSpinning checks whether a spin may begin,
 * StartSpinningTask settles the side, ChangeSpinningRelatedProperties switches the wheel to
 * rolling, and MoveSpinningTile steers it each frame until StopSpinning lands it, moves it aside
 * or sends it off again. The distance tests measure from hoveredBoardPiece, and cellBlock moves
 * along with it. isSpinning spans the whole roll, while isStoppingSpinning is set only while a
 * switch in either direction is being applied. OnStart must run first, since it fetches the
 * owner's helpers and limits.
 */
#include "features/objects/fireworks_wheel/FireworksWheelTileSpinningController.h"

#include "board/grid/BoardData.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "features/kit/TeleporterEnd.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"
#include "features/objects/fireworks_wheel/FireworksWheelTile.h"

REGISTER_TYPE(FireworksWheelTileSpinningController, Component);

namespace {

// Both approaches to a centre halve the distance each frame, which gets close but does not arrive,
// so below this distance the wheel is put on the centre.
constexpr float centredDistance = 0.05f;

}  // namespace

void FireworksWheelTileSpinningController::OnStart() {
    // Without an owner hasStarted stays false, and StartSpinning keeps refusing.
    if (!owner) return;
    animationController = &owner->Animator();
    directionController = &owner->DirectionChooser();
    cachedTransform = owner->Object();
    maxBounces = owner->minTilesToMoveTotal;
    minTilesToMoveTotal = owner->minTilesToMoveTotal;
    minTilesToMoveAfterBounce = owner->minTilesToMoveAfterBounce;
    spinMovingSpeed = owner->spinMovingSpeed;
    triggerDelay = owner->triggerDelay;
    currentTriggerDelay = owner->triggerDelay;
    hitDirection = OrthogonalTileSides::None;
    hasStarted = true;
}

// A wheel destroyed in mid-roll never reaches the landing that gives its holds back, so they are
// released here. Resetting an empty optional does nothing, which makes this harmless after a
// normal landing.
void FireworksWheelTileSpinningController::OnDestroy() { ReleaseHolds(); }

void FireworksWheelTileSpinningController::ReleaseHolds() {
    boardHold.reset();
    cellBlock.reset();
}

void FireworksWheelTileSpinningController::StartSpinning() {
    if (!canSpin || isSpinning || !hasStarted || !owner) return;
    const Ref<Match3BoardPiece> under = GetHoveredBoardPiece(owner->LocalPosition());
    // Only a known hole refuses the spin; a null cell, as when no level is loaded, lets it
    // through.
    if (under && under->IsEmpty()) return;
    StartRoutine(StartSpinningTask());
}

Routine FireworksWheelTileSpinningController::StartSpinningTask() {
    // A hit while a start or a landing is being applied is lost.
    if (isStoppingSpinning) co_return;
    FireworksWheelTile::OnFireworksWheelTileHit.Raise(*owner);
    hoveredBoardPiece = owner->BoardPiece();
    // Listeners of the event above still see the side as it was set by the hit, which may be None.
    // From here on it is a real side, which the movement and edge tests rely on.
    hitDirection = directionController->AdjustHitDirection(*owner, hitDirection);
    currentTriggerDelay = 0;
    StartRoutine(ChangeSpinningRelatedProperties(true));
}

Routine FireworksWheelTileSpinningController::ChangeSpinningRelatedProperties(bool isFireworksWheelSpinning) {
    const bool spins = isFireworksWheelSpinning;
    // Set for starts as well as landings, and cleared on the last line, so that hits and other
    // wheels' CanStopHere see the whole switch, including the wait.
    isStoppingSpinning = true;
    isSpinning = spins;
    owner->SetIsMoving(spins);
    animationController->spinMovingSpeed = 0;
    animationController->spinMovingSpeedIncrement = 0;
    if (owner->cachedDiscTransform) {
        Vec3 position = owner->cachedDiscTransform->LocalPosition();
        position.z = spins ? 5.0f : 1.0f;
        owner->cachedDiscTransform->SetLocalPosition(position);
    }
    if (owner->cachedCollider) owner->cachedCollider->SetEnabled(!spins);
    if (owner->cachedTriggerTransform) owner->cachedTriggerTransform->SetActive(spins);
    if (owner->cachedSphereTileCollider) owner->cachedSphereTileCollider->SetEnabled(spins);

    // StartSpinningTask and StopQuicklyAndRestart zero this delay, so their switches go straight
    // on. An ordinary landing waits triggerDelay, and the board stays held until the wait is over.
    if (currentTriggerDelay > 0) co_await Seconds{currentTriggerDelay};

    if (spins) {
        // Emplacing into a full optional would first destroy the hold it has, so an existing one
        // is kept.
        if (!boardHold) boardHold.emplace();
        if (hoveredBoardPiece && !cellBlock) cellBlock.emplace(*hoveredBoardPiece);
    } else {
        boardHold.reset();
        cellBlock.reset();
    }
    // Gravity needs a change just when its state equals spins: it must be off while rolling and on
    // at rest.
    if (owner->GravityUpdateEnabled() == spins) owner->SetGravityUpdateEnabled(!spins);
    owner->isUserMoveable = !spins;
    if (spins) {
        currentTriggerDelay = triggerDelay;
        // The cell is cleared only if it still holds this wheel. After a quick restart the wheel's
        // cell can hold the tile it stopped over, and that tile must stay.
        if (const Ref<Match3BoardPiece>& cell = owner->BoardPiece(); cell && cell->Tile() == owner) cell->SetTile({});
        StartRoutine(MoveSpinningTile());
    } else if (const Ref<Match3BoardPiece>& cell = owner->BoardPiece()) {
        // A wheel that lands on an entry travels on.
        for (const Ref<Component>& each : cell->Object().GetComponentsInChildren<Component>()) {
            if (TeleporterEnd* teleporter = dynamic_cast<TeleporterEnd*>(each.Get());
                teleporter && teleporter->IsEntrance()) {
                teleporter->SendOn();
                break;
            }
        }
    }
    isStoppingSpinning = false;
}

Routine FireworksWheelTileSpinningController::MoveSpinningTile() {
    co_await NextFrame{};
    spinMovingDirection = GetMovingDirectionFromHitDirection();
    numBounces = 0;
    numMovedBoardPieces = 0;
    numMovedBoardPiecesAfterBounce = 0;
    // Cells count towards the second limit only after a bounce, so while that limit is above 0 the
    // wheel turns at least once before it lands. With limits of 3 bounces, 3 cells and 2 cells
    // after a bounce, a wheel that rolls 4 cells, turns and rolls 2 more may land; a fourth bounce
    // ends the roll regardless. A wheel being destroyed rolls on.
    const auto mustRoll = [this] {
        return (numBounces <= maxBounces && (numMovedBoardPieces < minTilesToMoveTotal ||
                                             numMovedBoardPiecesAfterBounce < minTilesToMoveAfterBounce)) ||
               owner->IsDestroying();
    };
    while (mustRoll()) {
        // A requested turn comes before the edge test, so that the test probes the new direction.
        // The hovered cell is updated before Advance, which aligns the tile to it.
        if (shouldChangeDirectionFromExternalSources) ChangeDirection();
        if (IsGettingOutOfBoard(true)) ChangeDirection();
        if (!owner->IsDestroying() && IsLeavingBoardPieceEntirely()) UpdateHoverPiece();
        animationController->Advance(hoveredBoardPiece, spinMovingDirection);
        co_await NextFrame{};
    }

    // Settles onto the hovered cell's centre. From a distance of 0.3 the frames give 0.15, 0.075
    // and 0.0375, and the last is under the limit and snaps to 0. A wheel that starts being
    // destroyed on the way leaves without landing.
    float distance = GetDistanceFromHoveredBoardPiece();
    while (true) {
        if (owner->IsDestroying()) co_return;
        if (distance > 0) {
            const Vec3 centre = hoveredBoardPiece->LocalPosition();
            owner->SetLocalPosition(glm::mix(owner->LocalPosition(), centre, 0.5f));
            distance = GetDistanceFromHoveredBoardPiece();
            if (distance < centredDistance) {
                owner->SetLocalPosition(centre);
                distance = 0;
            }
            co_await NextFrame{};
        }
        if (distance == 0) {
            StopSpinning();
            co_return;
        }
    }
}

Routine FireworksWheelTileSpinningController::StopQuicklyAndRestart() {
    currentTriggerDelay = 0;
    // It starts again from where it is, not from the cell it first left, and rolls out past the tile it found there.
    if (hoveredBoardPiece) {
        owner->SetBoardPieceRef(hoveredBoardPiece);
        ignoredTile = hoveredBoardPiece->Tile();
    }
    // Awaited, because StartSpinning refuses while isSpinning is set and its task gives up while
    // isStoppingSpinning is. With the side cleared, the new start chooses a direction afresh and
    // raises the hit event again.
    co_await ChangeSpinningRelatedProperties(false);
    hitDirection = OrthogonalTileSides::None;
    StartSpinning();
}

// The point must be in the same space as the cells' local positions. Rows grow downwards, hence
// first.y minus position.y. With tile distances of 1 and halves of 0.5, a point 1.6 right of and
// 0.4 below the first cell gives column floor(2.1) = 2 and row floor(0.9) = 0.
Ref<Match3BoardPiece> FireworksWheelTileSpinningController::GetHoveredBoardPiece(Vec3 position) {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic || !logic->HasLevel()) return nullptr;
    const BoardData& board = logic->Board();
    const Ref<Match3BoardPiece> origin = board.Find({0, 0});
    if (!origin) return nullptr;
    const Vec3 first = origin->LocalPosition();
    const float across = Match3BoardRenderer::horizTileDistance;
    const float down = Match3BoardRenderer::vertTileDistance;
    const BoardCoord at{
        static_cast<int>(std::floor((first.y - position.y) / down + Match3BoardRenderer::halfVertTileDistance)),
        static_cast<int>(std::floor((position.x - first.x) / across + Match3BoardRenderer::halfHorizTileDistance))};
    // The board's own bounds, whatever its size.
    return board.Find(at);
}

void FireworksWheelTileSpinningController::UpdateHoverPiece() {
    const Ref<Match3BoardPiece> hovered = GetHoveredBoardPiece(owner->LocalPosition());
    if (!hovered) {
        Log::Warning(
            "[FireworksWheelTile] UpdateHoverPiece: We shouldn't get to a situation where newHoveredBoardPiece is "
            "null");
        return;
    }
    if (hovered == hoveredBoardPiece) return;
    // Entering another cell means the wheel has left the tile it restarted over, so that tile is
    // no longer spared.
    ignoredTile = nullptr;
    const bool wasBlocking = cellBlock.has_value();
    // The old block is let go before the new cell is taken, and a wheel that held none does not
    // gain one here.
    cellBlock.reset();
    hoveredBoardPiece = hovered;
    if (wasBlocking) cellBlock.emplace(*hoveredBoardPiece);
    ++numMovedBoardPieces;
    if (numBounces > 0) ++numMovedBoardPiecesAfterBounce;
}

float FireworksWheelTileSpinningController::ContactRadius() const {
    // Without a trigger collider the wheel counts as a point, and turns when its centre reaches
    // the edge.
    return owner->cachedTriggerCollider ? owner->cachedTriggerCollider->Radius() : 0;
}

// Turns the wheel when its rim, not its centre, reaches the edge. With a half tile of 0.5 and a
// radius of 0.3, nothing is tested until the centre is 0.2 out; there the probe, one radius ahead,
// lies on the cell's border. After a turn the probe points back into the cell, so the wheel does
// not flip again at once.
bool FireworksWheelTileSpinningController::IsGettingOutOfBoard(bool emptyIsOutOfBoard) const {
    const float radius = ContactRadius();
    if (GetDistanceFromHoveredBoardPiece() < Match3BoardRenderer::halfHorizTileDistance - radius) return false;
    Vec3 probe = owner->LocalPosition();
    switch (hitDirection) {
        case OrthogonalTileSides::Top: probe.y -= radius; break;
        case OrthogonalTileSides::Bottom: probe.y += radius; break;
        case OrthogonalTileSides::Left: probe.x += radius; break;
        case OrthogonalTileSides::Right: probe.x -= radius; break;
        default:
            Log::Warning("[FireworksWheelTile] IsGettingOutOfBoard shouldn't be called with hitDirection not assigned");
            probe.x -= radius;
            break;
    }
    const Ref<Match3BoardPiece> beyond = GetHoveredBoardPiece(probe);
    return !beyond || (emptyIsOutOfBoard && beyond->IsEmpty());
}

// The hovered cell changes late, once the whole contact circle is out: at 0.8 for a half tile of
// 0.5 and a radius of 0.3. By then the centre is 0.2 from the next cell's centre.
bool FireworksWheelTileSpinningController::IsLeavingBoardPieceEntirely() const {
    return GetDistanceFromHoveredBoardPiece() >= Match3BoardRenderer::halfHorizTileDistance + ContactRadius();
}

float FireworksWheelTileSpinningController::GetDistanceFromHoveredBoardPiece() const {
    // Without a cell the wheel counts as centred.
    if (!hoveredBoardPiece) return 0;
    return glm::distance(owner->LocalPosition(), hoveredBoardPiece->LocalPosition());
}

Vec3 FireworksWheelTileSpinningController::GetMovingDirectionFromHitDirection() const {
    switch (hitDirection) {
        case OrthogonalTileSides::Top: return {0, -1, 0};
        case OrthogonalTileSides::Right: return {-1, 0, 0};
        case OrthogonalTileSides::Bottom: return {0, 1, 0};
        case OrthogonalTileSides::Left: return {1, 0, 0};
        default: break;
    }
    Log::Warning(
        "[FireworksWheelTile] GetMovingDirectionFromHitDirection shouldn't be called with hitDirection not assigned");
    return {-1, 0, 0};
}

// The side and the direction must flip together, since the edge test reads one and Advance the
// other. Every turn counts as a bounce, whether an edge or an outside request caused it.
void FireworksWheelTileSpinningController::ChangeDirection() {
    hitDirection = static_cast<OrthogonalTileSides>((SideIndex(hitDirection) + 2) % 4);
    spinMovingDirection = -spinMovingDirection;
    shouldChangeDirectionFromExternalSources = false;
    ++numBounces;
}

// Needs a hovered cell. A tile already being destroyed does not stand in the way; any other must
// pass CanStopHere and then give way to Destroy before the wheel takes its cell.
void FireworksWheelTileSpinningController::StopSpinning() {
    if (!isSpinning) return;
    const Ref<NormalTile> standing = hoveredBoardPiece->Tile();
    if (standing && !standing->IsDestroying()) {
        const Ref<FireworksWheelTile> wheel = standing.As<FireworksWheelTile>();
        if (wheel && wheel->Spinning().isSpinning) {
            Log::Warning(
                "[FireworksWheelTile {}] We're trying to land on a spinning fireworks: {}({}). We should have "
                "bounced off it. This is probably a bug",
                Time::Frame(), standing->Object().Name(), hoveredBoardPiece->BoardPosition().ToString());
        }
        if (!CanStopHere()) {
            StartRoutine(StopQuicklyAndRestart());
            return;
        }
        standing->Destroy();
        // A tile that refuses to go keeps its cell: the wheel lands beside it rather than take its place.
        if (standing->IsInPlace()) {
            if (const Ref<Match3BoardPiece> aside = FindCellAside()) {
                StartRoutine(RollAside(aside));
            } else {
                StartRoutine(StopQuicklyAndRestart());
            }
            return;
        }
    }
    ignoredTile = nullptr;
    hoveredBoardPiece->SetTile(owner);
    // Clearing the side lets the next spin choose its own direction unless a new hit sets one.
    hitDirection = OrthogonalTileSides::None;
    StartRoutine(ChangeSpinningRelatedProperties(false));
}

// Takes the first fitting neighbour in the order of sideLinkTypes. A cell fits if it is unblocked
// and either has no tile or has an ordinary, unlocked, destructible one, as StopSpinning will try
// to destroy what stands there.
Ref<Match3BoardPiece> FireworksWheelTileSpinningController::FindCellAside() const {
    for (const LinkType side : sideLinkTypes) {
        const Ref<Match3BoardPiece> cell =
            hoveredBoardPiece->Board()->Find(hoveredBoardPiece->BoardPosition() + OffsetOf(side));
        if (!cell || cell->IsEmpty() || cell->BlockCount() > 0) continue;
        const Ref<NormalTile> tile = cell->Tile();
        if (!tile || (tile->isDestructible && !tile->IsDestroying() && !tile->IsLocked() &&
                      !FireworksWheelTileDirectionChooser::IsBlockerTile(tile) && !tile.As<FireworksWheelTile>())) {
            return cell;
        }
    }
    return nullptr;
}

// The cell is passed by value so that the coroutine keeps its own reference across frames. The
// move adds nothing to the roll's counters, and isSpinning stays set, without which the final
// StopSpinning would return at once.
Routine FireworksWheelTileSpinningController::RollAside(Ref<Match3BoardPiece> cell) {
    const bool wasBlocking = cellBlock.has_value();
    cellBlock.reset();
    hoveredBoardPiece = cell;
    if (wasBlocking) cellBlock.emplace(*hoveredBoardPiece);
    while (!owner->IsDestroying() && GetDistanceFromHoveredBoardPiece() > centredDistance) {
        owner->SetLocalPosition(glm::mix(owner->LocalPosition(), hoveredBoardPiece->LocalPosition(), 0.5f));
        co_await NextFrame{};
    }
    if (owner->IsDestroying()) co_return;
    owner->SetLocalPosition(hoveredBoardPiece->LocalPosition());
    StopSpinning();
}

bool FireworksWheelTileSpinningController::CanStopHere() const {
    const Ref<NormalTile> standing = hoveredBoardPiece ? hoveredBoardPiece->Tile() : nullptr;
    if (!standing) return true;
    if (const Ref<FireworksWheelTile> wheel = standing.As<FireworksWheelTile>()) {
        // A wheel in the middle of its own start or landing must not be replaced; the arriving one
        // restarts instead.
        return !wheel->Spinning().isStoppingSpinning;
    }
    // These kinds can be landed on only in certain states: a troll with 2 hit points sends the
    // wheel off again, one with 1 does not. A rose must be at its maximum and a flower at 0.
    if (const HitPoints* troll = AnswersOf<HitPoints>(standing, TileSpawnType::TrollTile)) return troll->HP() <= 1;
    if (const HitPoints* rose = AnswersOf<HitPoints>(standing, TileSpawnType::RoseTile))
        return rose->HP() >= rose->MaxHP();
    if (const HitPoints* flower = AnswersOf<HitPoints>(standing, TileSpawnType::RainbowFlowerTile)) {
        return flower->HP() <= 0;
    }
    return true;
}

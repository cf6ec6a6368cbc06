/*
 * Gives a tile its matching, scoring, destruction and falling. One coroutine, UpdateGravity, steps
 * a TileFall frame by frame and otherwise sleeps on a snapshot of what the tile last saw;
 * HasRestEnded compares that snapshot with the present and wakes the routine only if it would have
 * something to do. SetGravityUpdateEnabled starts the routine and hands a displaced tile back to
 * it. A hit passes through PreDestroy, which shuts the tile down and announces it, and then
 * TileDestroy, which scores it.
 */
#include "board/tiles/Match3Tile.h"

#include "board/goals/AbstractWinCondition.h"
#include "board/goals/FlyToObjectiveBehavior.h"
#include "board/goals/ScoreSystem.h"
#include "board/tiles/TileDelayedCollisionEnabler.h"
#include "board/tiles/TileFall.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/base/Graveyard.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(Match3Tile, AbstractTile);

void Match3Tile::Describe(TypeBuilder<Match3Tile>& type) {
    type.Field("color", &Match3Tile::color)
        .Field("canHaveColor", &Match3Tile::canHaveColor)
        .Field("canBeMatched", &Match3Tile::canBeMatched)
        .Field("switchBackOnMatchFail", &Match3Tile::switchBackOnMatchFail)
        .Field("isTileIgnoredByAntiMatchSystems", &Match3Tile::isTileIgnoredByAntiMatchSystems)
        .Field("gravityEnabled", &Match3Tile::gravityEnabled)
        .Field("gravityUpdateEnabled", &Match3Tile::gravityUpdateEnabled)
        .Field("useDestroyEffect", &Match3Tile::useDestroyEffect)
        .Field("destroyEffectTemplate", &Match3Tile::destroyEffectTemplate);
}

void Match3Tile::OnWake() {
    AbstractTile::OnWake();
    // Without a renderer the acceleration and top speed keep their defaults from the header.
    if (const Ref<Match3BoardRenderer> renderer = Match3BoardRenderer::Instance()) {
        accel = renderer->tileAcceleration;
        maxVel = renderer->tileMaxVelocity;
    }
    tileModelTransform = Object().FindChild("Model");
    if (tileModelTransform) {
        tileModelLocalPos = tileModelTransform->LocalPosition();
        tileModelRenderer = tileModelTransform->GetComponent<Renderer>();
    }
}

void Match3Tile::OnDestroy() {
    // PreDestroy sets the flag, so a tile that was hit is not reported a second time. A flight to
    // an objective skips PreDestroy, so its tile is reported here.
    if (!wasOnAnyTileDestroyedRaised && !Scenes::IsUnloading()) OnAnyTileGameObjDestroyed.Raise(Self());
    AbstractTile::OnDestroy();
}

void Match3Tile::InitComponent() {
    wasInitialized = true;
    tappedFirst = false;
    ResetMatchCountDirections();
    OnAnyTileCreated.Raise(Self());
}

void Match3Tile::InitOnAttachedToBoard() { OnTileInitOnAttachedToBoard.Raise(Self()); }

void Match3Tile::InitAfterAttachedToBoard() {
    // Passing the current value changes nothing by itself, but it starts the gravity routine if
    // gravity is on.
    SetGravityUpdateEnabled(gravityUpdateEnabled);
    OnTileInitAfterAttachedToBoard.Raise(Self());
}

AssetRef<Sprite> Match3Tile::Thumbnail() const {
    // Looked up afresh, since goals ask templates, which never wake.
    const Ref<SceneObject> model = Object().FindChild("Model");
    const Ref<SpriteRenderer> renderer = model ? model->GetComponent<SpriteRenderer>() : nullptr;
    return renderer ? renderer->Picture() : nullptr;
}

std::string Match3Tile::ToString() const {
    return fmt::format(
        "[{}: IsMoveable={}, TileColor={}, IsDestructible={}, IsDestroying={}, IsMoving={}, IsFlyingToObjective={}, "
        "BoardCoord={}]",
        Class().Name(), IsUserMoveable(), EnumName(TileColor()), isDestructible, IsDestroying(), IsMoving(),
        isFlyingToObjective, BoardPiece() ? BoardPiece()->BoardPosition().ToString() : "");
}

bool Match3Tile::CanBeMatched() const {
    return canBeMatched && !IsMoving() && !IsDestroying() && TileColor() != TileColorType::None;
}

bool Match3Tile::IsMatchWith(const NormalTile& otherTile) const {
    // Two colourless tiles have equal colours too; CanBeMatched is what rules them out.
    return TileColor() == otherTile.TileColor() && CanBeMatched() && otherTile.CanBeMatched();
}

void Match3Tile::RaiseEventTileSwitchAnimEnded(NormalTile& neighborTile) {
    if (!IsMatched()) tappedFirst = false;
    OnTileSwitchAnimEnded.Raise(neighborTile);
}

bool Match3Tile::PreDestroy() {
    if (!AbstractTile::PreDestroy()) return false;
    // The tile is shut down before the events go out, so listeners already find it immovable,
    // without gravity and with its collider off.
    isUserMoveable = false;
    SetGravityUpdateEnabled(false);
    SetColliderEnabled(false);
    wasOnAnyTileDestroyedRaised = true;
    OnAnyTileDestroyed.Raise(Self());
    if (BoardPiece()) BoardPiece()->RaiseEventTileDestroyed(Self());
    return true;
}

void Match3Tile::TileDestroy(bool useEffect) {
    AddScore();
    AbstractTile::TileDestroy(useEffect);
}

void Match3Tile::AddScore() {
    // Both a flight to an objective and TileDestroy come here, and the flag keeps the points from
    // counting twice.
    if (addedScore || numPoints == 0) return;
    addedScore = true;
    ScoreSystem::Instance()->AddScore(numPoints, true);
}

Routine Match3Tile::ApplyTotalDestroyAndFlyToObjective(Ref<AbstractWinCondition> goal, bool destroyObject) {
    // Over the objectives, shrinking to nothing, at one unit a second.
    const FlyToObjectiveBehavior::Flight flight{
        .target = FlyToObjectiveBehavior::objectivesPlace, .speed = 1, .minDuration = 0.2f, .endScale = 0};
    // Either mark keeps the tile from being matched or moved during the flight, and the second
    // also makes Destroy() ignore it.
    SetIsMoving(true);
    SetIsDestroying(true);
    SetGravityUpdateEnabled(false);
    isFlyingToObjective = true;
    AddScore();

    const float duration = FlyToObjectiveBehavior::Launch(Object(), flight);
    // The cell is given up at launch, so it is not held for the length of the flight.
    LeaveCell();
    co_await Seconds{duration};

    if (goal) goal->UpdateTileDestroyPairs(Self());
    SetIsMoving(false);
    if (destroyObject) Object().Destroy();
}

void Match3Tile::DisableTileLogic() {
    SetGravityUpdateEnabled(false);
    SetIsMoving(true);
    SetCanBeMatched(false);
    SetColliderEnabled(false);
    switchBackOnMatchFail = false;
}

void Match3Tile::SetGravityUpdateEnabled(bool value) {
    const bool isResumed = !std::exchange(gravityUpdateEnabled, value) && value;
    // Only a change from off to on gets here. A tile still marked as moving, or away from its
    // cell, has to be brought to rest by gravity, and counting as moving keeps it out of matches
    // until then. A tile in a swap is left out, as its displacement belongs to the swap.
    if (isResumed && BoardPiece() && !isTileSwitching && (IsMoving() || !HasReachedBoardPieceArea())) {
        mustLand = true;
        SetIsMoving(true);
    }
    if (value && !isGravityRunning) StartRoutine(UpdateGravity());
}

// One routine serves the tile for life and idles while gravity is off, so there can never be two.
Routine Match3Tile::UpdateGravity() {
    isGravityRunning = true;
    // Clears the flag however the routine ends, an exception included, so that
    // SetGravityUpdateEnabled can start it again.
    const ScopeExit endGravity([this] { isGravityRunning = false; });
    std::optional<TileFall> fall;
    while (true) {
        // Stays true if gravity is off or there is no cell. A fall under way is then kept in
        // `fall` and goes on from there later.
        bool isAtRest = true;
        if (gravityUpdateEnabled && gravityEnabled && IsEnabled() && BoardPiece()) {
            // The request is used up here even if a fall is already running. It lapses if the tile
            // has stopped counting as moving in the meantime.
            const bool wasHandedBack = std::exchange(mustLand, false) && IsMoving();
            if (!fall && (wasHandedBack || TileFall::ShouldStart(Self()))) fall.emplace(Self());
            isAtRest = !fall;
            // isAtRest was decided before this step, so a tile that lands now is looked at once
            // more in the next frame, and may fall on, before it rests.
            if (fall && gravityUpdateEnabled && fall->Step()) fall.reset();
        }
        if (isAtRest) {
            // Asking again before anything has changed would give the same answer, in the same turn of the frame.
            restsInMidFall = fall.has_value();
            rest = SeenAtRest();
            const FrameWhen disturbed{&HasRestEnded, this};
            co_await disturbed;
        } else {
            co_await NextFrame{};
        }
    }
}

Match3Tile::Rest Match3Tile::SeenAtRest() const {
    // A bare pointer is enough, since HasRestChanged only compares it and never reads through it.
    const Match3BoardPiece* cell = BoardPiece().Get();
    return {.fallVersion = FallWatch::Version(),
            .ends = Graveyard::Ends(),
            .cell = cell,
            .position = LocalPosition(),
            .cellPosition = cell ? cell->LocalPosition() : Vec3(0),
            .reach = Match3BoardRenderer::sqrVertTileDistance,
            .gravityUpdateEnabled = gravityUpdateEnabled,
            .gravityEnabled = gravityEnabled,
            .enabled = IsEnabled(),
            .mustLand = mustLand};
}

bool Match3Tile::HasRestEnded(const void* tile) noexcept {
    // Asked of every resting tile in every frame, in the gravity routine's own turn. Most changes on the board leave
    // a tile where it is: the routine then would only look and rest again, and need not be resumed to do so.
    auto& self = *const_cast<Match3Tile*>(static_cast<const Match3Tile*>(tile));
    if (!self.HasRestChanged()) return false;
    try {
        if (self.WouldLeaveRest()) return true;
    } catch (...) {
        return true;  // for the routine to meet the failure itself, where it is reported
    }
    // The change made no difference, so it becomes part of the snapshot; otherwise it would be
    // examined again in every frame.
    self.rest = self.SeenAtRest();
    return false;
}

bool Match3Tile::HasRestChanged() const {
    // The counts first, which are all that moves in most frames.
    const Rest& seen = rest;
    if (seen.fallVersion != FallWatch::Version() || seen.ends != Graveyard::Ends()) return true;
    const Match3BoardPiece* cell = BoardPiece().Get();
    if (cell != seen.cell || gravityUpdateEnabled != seen.gravityUpdateEnabled ||
        gravityEnabled != seen.gravityEnabled || IsEnabled() != seen.enabled || mustLand != seen.mustLand) {
        return true;
    }
    // Any difference in position counts as a change here; whether it matters is for WouldLeaveRest
    // to decide.
    return LocalPosition() != seen.position || (cell && cell->LocalPosition() != seen.cellPosition) ||
           Match3BoardRenderer::sqrVertTileDistance != seen.reach;
}

bool Match3Tile::WouldLeaveRest() {
    // These conditions mirror those in UpdateGravity and must change with them, or a tile would
    // sleep through a fall or be woken for nothing.
    if (!gravityUpdateEnabled || !gravityEnabled || !IsEnabled() || !BoardPiece()) return false;
    return restsInMidFall || mustLand || TileFall::ShouldStart(Self());
}

bool Match3Tile::UpdateTilePhysics() {
    // The move comes before the arrival test, which needs this step's moveDir to notice an
    // overshoot. Speed grows only after an unfinished step: at the default acceleration of 30, a
    // smoothed frame of 0.02 seconds adds 0.6, up to maxVel.
    UpdateFallingTilePosition();
    if (!HasTileReachedFallDestination()) {
        moveVel = std::min(moveVel + accel * Time::SmoothDelta(), maxVel);
        return false;
    }
    if (isSpawnedFromBehindMask) {
        // A short drop can land before its distance reaches the thresholds, so arrival raises it
        // to at least 1 and checks once more.
        distanceSinceSpawned = std::max(1.0f, distanceSinceSpawned);
        CheckDistanceSinceSpawnedTriggers();
    }
    // Takes back any overshoot. It comes last because the mask check above also writes the depth.
    SetLocalPosition(fallDestination);
    return true;
}

void Match3Tile::UpdateFallingTilePosition() {
    Vec3 way = fallDestination - LocalPosition();
    // The mask depth is not part of the fall. Left in, it would tilt the path and shorten the
    // visible part of each step.
    if (isSpawnedFromBehindMask) way.z = 0;
    moveDir = Normalized(way);
    const float distance = moveVel * Time::Delta();
    SetLocalPosition(LocalPosition() + moveDir * distance);
    if (isSpawnedFromBehindMask) {
        distanceSinceSpawned += distance;
        CheckDistanceSinceSpawnedTriggers();
    }
}

bool Match3Tile::HasTileReachedFallDestination() const {
    // Past the goal, the remaining way points against moveDir. Falling from y = 1 to 0 with a step
    // of 1.2 leaves 0.2 upwards against a downward direction, so the product is -0.2 and the tile
    // has arrived.
    return Approximately(LocalPosition(), fallDestination) || glm::dot(fallDestination - LocalPosition(), moveDir) <= 0;
}

void Match3Tile::CheckDistanceSinceSpawnedTriggers() {
    // With the default thresholds, a tile that has fallen 0.8 cells has its collider on, from
    // 0.75, but stays behind the mask until 0.95. Testing for a disabled collider keeps its event
    // from being raised on every step.
    const float cellsFallen = distanceSinceSpawned / Match3BoardRenderer::vertTileDistance;
    if (cellsFallen >= distanceUntilActivateCollider && cachedCollider && !cachedCollider->IsEnabled()) {
        ActivateCollider();
    }
    cellsFallen >= distanceUntilOutOfMask ? PutAheadOfMask() : PutBehindMask();
}

// The limit is a squared distance in cells: 0.15 allows about 0.39 of a cell and 0.5 about 0.71.
// Without a cell the answer is false.
bool Match3Tile::IsNearItsCell(float sqrCells) const {
    return BoardPiece() && SqrLength(LocalPosition() - BoardPiece()->LocalPosition()) <=
                               sqrCells * Match3BoardRenderer::sqrVertTileDistance;
}

bool Match3Tile::HasReachedBoardPieceArea() const { return IsNearItsCell(0.15f); }

bool Match3Tile::HasEnteredBoardPieceArea() const { return IsNearItsCell(0.5f); }

bool Match3Tile::HasTileInArea(const Match3Tile& otherTile) const {
    return SqrLength(LocalPosition() - otherTile.LocalPosition()) <= Match3BoardRenderer::sqrVertTileDistance;
}

void Match3Tile::RaiseEventTileStartedActiveGravity() { OnGlobalTileStartedGravity.Raise(Self()); }

void Match3Tile::RaiseEventTileFinishedActiveGravity(Match3BoardPiece& startingBoardPiece) {
    OnGlobalTileFinishedGravity.Raise(Self(), startingBoardPiece);
    OnTileFinishedGravity.Raise(Self());
    // The cell is looked up after the two events, whose listeners may have changed it.
    if (BoardPiece()) BoardPiece()->RaiseTileFinishedGravityEvent(Self());
}

void Match3Tile::SetColliderEnabled(bool enable) {
    if (cachedCollider) cachedCollider->SetEnabled(enable);
}

void Match3Tile::ActivateCollider() {
    SetColliderEnabled(true);
    OnTileColliderEnabled.Raise(Self());
}

void Match3Tile::DeactivateCollider() {
    SetColliderEnabled(false);
    // Gravity is what would turn it on again.
    if (!gravityUpdateEnabled) Object().AddComponent<TileDelayedCollisionEnabler>();
}

void Match3Tile::SetDepth(float z) { SetLocalPosition(Vec3(Vec2(LocalPosition()), z)); }

// Sets only the depth. The caller must see to isSpawnedFromBehindMask, without which the fall does
// not run the checks that bring the tile forward.
void Match3Tile::PutBehindMask() {
    constexpr float behindMaskDepth = 10;
    SetDepth(behindMaskDepth);
}

// Clearing the flag also ends the distance tracking, so later steps of the fall leave collider and
// depth alone.
void Match3Tile::PutAheadOfMask() {
    SetDepth(0);
    isSpawnedFromBehindMask = false;
}

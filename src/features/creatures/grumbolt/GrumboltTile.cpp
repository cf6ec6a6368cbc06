/*
 * Tracks the hit points of one Grumbolt and takes it off the board in one of two ways. Matches
 * beside it and direct hits lower remainingHP; at zero PreDestroy plays the last-hit clip, and
 * GrumboltDelayedDestroy removes the tile afterwards. Reaching an exit starts Drop instead, which
 * scores and slides the tile out. The flags isDropping, canBeDropped and wasDropped keep the two
 * ways apart.
 */
#include "features/creatures/grumbolt/GrumboltTile.h"

#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/view/Match3BoardRenderer.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/tween/Tween.h"
#include "features/kit/DropTile.h"
#include "features/kit/DropperHelper.h"

REGISTER_TYPE(GrumboltTile, NormalTile);

namespace {

constexpr int droppedPoints = 5000;
constexpr int pointsAfterDrop = 2500;
constexpr float shakeStartsAfter = 0.1f;

const SoundRow hit1Sound{GrumboltTile::OnGrumboltTileHit1, GameConstants::SonvardEvents::Blocker8Hit1Sfx};
const SoundRow hit2Sound{GrumboltTile::OnGrumboltTileHit2, GameConstants::SonvardEvents::Blocker8Hit2Sfx};
const SoundRow grumboltDropSound{GrumboltTile::OnGrumboltTileBeginDrop, GameConstants::SonvardEvents::Blocker8DropSfx};

}  // namespace

void GrumboltTile::Describe(TypeBuilder<GrumboltTile>& type) {
    type.Field("maxHP", &GrumboltTile::maxHP)
        .Field("grumboltAnimation", &GrumboltTile::grumboltAnimation)
        .Field("firstHitAnim", &GrumboltTile::firstHitAnim)
        .Field("secondHitAnim", &GrumboltTile::secondHitAnim)
        .Field("deltaShake", &GrumboltTile::deltaShake)
        .Field("shakeAmplitude", &GrumboltTile::shakeAmplitude)
        .Field("shakePeriod", &GrumboltTile::shakePeriod)
        .Field("delay", &GrumboltTile::delay)
        .Field("tileDropAnimDelay", &GrumboltTile::tileDropAnimDelay)
        .Field("verticalDropFactor", &GrumboltTile::verticalDropFactor);
}

void GrumboltTile::InitComponent() {
    NormalTile::InitComponent();
    remainingHP = maxHP;
    neighbours = NeighbourMatchesListener::AddTo(*this);
    // Listening waits until the tile has a cell; RenewNeighborSubscription then turns it on.
    neighbours->listensOnStart = false;
    neighbours->OnNeighborTileDestroy.Subscribe(this, &GrumboltTile::OnNeighborDestroy);
    if (grumboltAnimation) modelLocalPosition = grumboltAnimation->Object().LocalPosition();
    OnGrumboltTileInit.Raise(*this);
}

void GrumboltTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    RenewNeighborSubscription();
}

void GrumboltTile::RaiseEventTileMovingChanged() {
    if (!IsMoving()) RenewNeighborSubscription();
    NormalTile::RaiseEventTileMovingChanged();
}

void GrumboltTile::RaiseEventSwitchSuccess(NormalTile& neighborTile) {
    NormalTile::RaiseEventSwitchSuccess(neighborTile);
    if (BoardPiece() && DropperHelper::AllowsDropperType(*BoardPiece(), *this) && !isDropping) {
        StartRoutine(Drop());
    } else {
        RenewNeighborSubscription();
    }
}

int GrumboltTile::ExitKinds() const { return SimpleDropper; }

void GrumboltTile::OnExitReached(Component& /*exit*/) {
    if (!isDropping) StartRoutine(Drop());
}

// Turned off and on again so that the listener follows the tile to the neighbours of its present
// cell. A moving tile is skipped, because RaiseEventTileMovingChanged calls this again once it
// rests.
void GrumboltTile::RenewNeighborSubscription() {
    if (IsMoving() || !neighbours) return;
    neighbours->ListenNeighborMatches(false);
    if (BoardPiece()) neighbours->ListenNeighborMatches(true);
}

void GrumboltTile::ClearNeighborSubscription() {
    if (neighbours) neighbours->ListenNeighborMatches(false);
}

void GrumboltTile::OnNeighborDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*neighbor*/,
                                     NormalTile& destroyed) {
    // Only a matched neighbour counts, and neither a broken nor a dropping Grumbolt loses more
    // points this way.
    if (!destroyed.IsMatched() || remainingHP <= 0 || isDropping) return;
    --remainingHP;
    if (remainingHP > 0) {
        GrumboltAnimStateFirstHit();
    } else {
        Destroy();
    }
}

void GrumboltTile::SetHP(int value) {
    remainingHP = value;
    if (remainingHP > 0) GrumboltAnimStateFirstHit();
}

// A dropped tile goes straight to the base. Otherwise a hit takes one point: from 2 to 1 it plays
// the first-hit clip, from 1 to 0 it goes on to the last-hit clip. When OnNeighborDestroy took the
// last point, nothing is subtracted here.
bool GrumboltTile::PreDestroy() {
    if (wasDropped) return NormalTile::PreDestroy();
    if (remainingHP >= 1) SetHP(remainingHP - 1);
    // The base raises the destroy by which the goal counts it; the last-hit clip then removes it.
    if (remainingHP <= 0 && !IsDestroying() && NormalTile::PreDestroy()) {
        canBeDropped = false;
        GrumboltAnimStateSecondHit();
    }
    return false;
}

float GrumboltTile::ClipLength(const std::string& name) const {
    return grumboltAnimation && !name.empty() && grumboltAnimation->HasClip(name) ? grumboltAnimation->Length(name) : 0;
}

// The aim starts from the resting position stored at init, not the current one, so repeated shakes
// do not add up to a drift. The last hit skips putting the model back, as the tile is about to go.
void GrumboltTile::Shake(float seconds, bool putBack) {
    if (!grumboltAnimation) return;
    SceneObject& model = grumboltAnimation->Object();
    const Vec3 aim = modelLocalPosition + deltaShake * (model.Right() + model.Up());
    Tween shake =
        Tween::On(model, seconds).LocalPosition(aim).Shake(shakeAmplitude, shakePeriod).Delay(shakeStartsAfter);
    if (putBack) {
        shake.OnComplete([model = Ref<SceneObject>(&model), at = modelLocalPosition] {
            if (model) model->SetLocalPosition(at);
        });
    }
}

void GrumboltTile::GrumboltAnimStateFirstHit() {
    OnGrumboltTileHit1.Raise(*this);
    if (grumboltAnimation && !firstHitAnim.empty()) grumboltAnimation->Play(firstHitAnim);
    Shake(ClipLength(firstHitAnim) + delay, true);
}

void GrumboltTile::GrumboltAnimStateSecondHit() {
    ClearNeighborSubscription();
    OnGrumboltTileHit2.Raise(*this);
    if (grumboltAnimation && !secondHitAnim.empty()) grumboltAnimation->Play(secondHitAnim);
    Shake(ClipLength(secondHitAnim) + delay, false);
    TileDestroy(false);
}

void GrumboltTile::TileDestroy(bool /*useEffect*/) { StartRoutine(GrumboltDelayedDestroy()); }

Routine GrumboltTile::GrumboltDelayedDestroy() {
    // The turn waits for the broken Grumbolt, so that its snow falls in the same turn.
    const BoardHold hold;
    // A missing clip counts as 0 seconds, leaving just the delay; a clip of 0.8 with a delay of
    // 0.2 waits 1 second.
    if (!wasDropped) co_await Seconds{ClipLength(secondHitAnim) + delay};
    OnGrumboltTileDestroyed.Raise(*this);
    NormalTile::TileDestroy(false);
}

Routine GrumboltTile::Drop() {
    // Once: an exit reports a tile each time it changes, and a swap onto it can report it again.
    if (std::exchange(isDropping, true)) co_return;
    while (IsMoving() || IsDestroying() || !canBeDropped) {
        // A Grumbolt broken while it waits leaves by its last-hit clip, not through the exit.
        if (IsDestroying() || !canBeDropped) co_return;
        co_await NextFrame{};
    }
    OnGrumboltTileBeginDrop.Raise(*this);
    SetGravityUpdateEnabled(false);
    isUserMoveable = false;
    // The drop is scored with 5000 in numPoints; the field then keeps 2500 for any later scoring
    // of this tile.
    numPoints = droppedPoints;
    AddScore();
    numPoints = pointsAfterDrop;
    SlideOutOfBoard(*this, Object().LocalScale().y * verticalDropFactor, tileDropAnimDelay).OnComplete(this, [this] {
        ClearNeighborSubscription();
        Destroy();
    });
    // The cell is freed while the picture still slides. wasDropped has to be set before the slide
    // completes, because its Destroy would otherwise be handled by PreDestroy as a hit.
    LeaveCell();
    wasDropped = true;
    OnGrumboltTileDropped.Raise(*this);
}

/*
 * Wears a window down, then blows it open and frosts cells around it. Matches beside it, sensor
 * hits and direct destruction all end in SetHP, and DisableSide closes a side while hit points
 * remain. At 0, PreStartDestroyEffect holds the board and shakes the window, and the end of a
 * shake starts StartDestroyEffect. That gathers cells through a detector and adds layers, while
 * Gust plays, shrinks the tile and removes it. A window brought to 0 while moving waits until it
 * lands. Once the game's end is pending, the next stable board switches hits off until an offer is
 * accepted.
 */
#include "features/covers/windows/WindowTile.h"

#include "board/grid/LayeredBoardPiece.h"
#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "features/covers/windows/WindowFrostDetector.h"

REGISTER_TYPE(WindowTile, NormalTile);

namespace {

constexpr Vec3 windowBurstOffset{0, 0, -4};
constexpr float burstSeconds = 0.15f;
constexpr float gustSeconds = 1;
constexpr int blowOpenClip = 4;
/// Parts of the gust are timed by twelfths of its particles' duration.
constexpr float gustSteps = 12;

const SoundRow windowIsHit{WindowTile::OnWindowTileHit, GameConstants::SonvardEvents::Blocker11HitSfx};
const SoundRow frostGathers{WindowTile::OnFrostCreate, GameConstants::SonvardEvents::Blocker4SpawnSfx};
const SoundRow windowOpens{WindowTile::OnEffectStart, GameConstants::SonvardEvents::Blocker11OpenSfx};

// Compares by address, so it tells whether this very object is listed, not an equal one.
template <class Items>
bool Has(const Items& items, const void* item) {
    return std::ranges::any_of(items, [&](const auto& each) { return each.Get() == item; });
}

}  // namespace

void WindowTile::Describe(TypeBuilder<WindowTile>& type) {
    type.Field("maxHP", &WindowTile::maxHP)
        .Field("maxNumLayers", &WindowTile::maxNumLayers)
        .Field("hitSensors", &WindowTile::hitSensors)
        .Field("animationComp", &WindowTile::animationComp)
        .Field("animationsOnHit", &WindowTile::animationsOnHit)
        .Field("windowParts", &WindowTile::windowParts)
        .Field("closedWindows", &WindowTile::closedWindows)
        .Field("semiOpenWindows", &WindowTile::semiOpenWindows)
        .Field("openWindows", &WindowTile::openWindows)
        .Field("windEffect", &WindowTile::windEffect)
        .Field("meltEffect", &WindowTile::meltEffect)
        .Field("shakeAmplitude", &WindowTile::shakeAmplitude)
        .Field("shakePeriod", &WindowTile::shakePeriod)
        .Field("deltaShake", &WindowTile::deltaShake)
        .Field("shakeDuration", &WindowTile::shakeDuration)
        .Field("scaleDownDuration", &WindowTile::scaleDownDuration)
        .Field("spawnFrostDelay", &WindowTile::spawnFrostDelay)
        .Field("spawnFrostEffect", &WindowTile::spawnFrostEffect)
        .Field("minNumParticles", &WindowTile::minNumParticles)
        .Field("maxNumParticles", &WindowTile::maxNumParticles)
        .Field("frostDetectorPrefab", &WindowTile::frostDetectorPrefab);
}

void WindowTile::OnWake() {
    NormalTile::OnWake();
    currentHP = maxHP;
    // Every side starts unbroken; DisableSide clears the entries one by one.
    allowHit.fill(true);
    neighbours = NeighbourMatchesListener::AddTo(*this);
    neighbours->OnNeighborTileDestroy.Subscribe(this, &WindowTile::OnNeighborTileDestroy);
}

void WindowTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    // Win and loss are treated alike: either one leads to the window being switched off at the
    // next stable board.
    for (GameObjectEvent* pending : {&logic.OnLosePending, &logic.OnWinPending}) {
        pending->OnEventRaised.Subscribe(this, &WindowTile::HandleOnEndGamePending);
    }
    OnWindowTileInit.Raise(*this);
    // A window that is still moving starts to listen in RaiseEventTileMovingChanged, when it comes
    // to rest.
    if (!IsMoving()) neighbours->ListenNeighborMatches(true);
}

// Matches count only while the window rests, since its neighbours change as it moves. Landing also
// carries out a blow-open that SetHP had to put off.
void WindowTile::RaiseEventTileMovingChanged() {
    NormalTile::RaiseEventTileMovingChanged();
    if (IsMoving()) {
        neighbours->ListenNeighborMatches(false);
        return;
    }
    neighbours->ListenNeighborMatches(true);
    if (waitForDestroy && HasReachedBoardPieceArea()) {
        // Cleared first, so that a later change of movement cannot start the blow-open a second
        // time.
        waitForDestroy = false;
        PreStartDestroyEffect();
    }
}

// Turns the step from this cell to the neighbour into a side. Rows grow downwards: from row 4 to
// row 3 in the same column is -1, which is Top. A cell that is not directly adjacent leaves
// hitDirection as it was, so the side found last is used again, or a random one if there is none
// yet.
TriggerSides WindowTile::SideOf(const Match3BoardPiece& neighbour) {
    const BoardCoord here = BoardPiece()->BoardPosition(), there = neighbour.BoardPosition();
    const int rows = there.row - here.row, columns = there.col - here.col;
    if (rows == -1 && columns == 0) hitDirection = static_cast<int>(TriggerSides::Top);
    if (rows == 0 && columns == 1) hitDirection = static_cast<int>(TriggerSides::Right);
    if (rows == 1 && columns == 0) hitDirection = static_cast<int>(TriggerSides::Bottom);
    if (rows == 0 && columns == -1) hitDirection = static_cast<int>(TriggerSides::Left);
    if (hitDirection < 0) hitDirection = Random::Range(0, numSides);
    return static_cast<TriggerSides>(hitDirection);
}

void WindowTile::OnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& cell,
                                       NormalTile& tile) {
    if (!tile.IsMatched() || !BoardPiece()) return;
    const TriggerSides side = SideOf(cell);
    // A match beside a side that is already broken costs nothing, so matches must come from
    // different sides to wear the window down.
    if (!isActive || !allowHit.at(static_cast<size_t>(side))) return;
    // The last hit point breaks no side, because the blow-open shakes the window and raises the
    // hit event itself. With 2 hit points the first match breaks a side and leaves 1, and the
    // second goes straight to 0.
    if (currentHP > 1) DisableSide(side);
    SetHP(currentHP - 1);
}

void WindowTile::HitWindowTile(TriggerSides side) {
    SetHP(currentHP - 1);
    // Tested after the loss, unlike in OnNeighborTileDestroy, but with the same outcome: a side
    // breaks only if a hit point is left.
    if (currentHP > 0) DisableSide(side);
}

bool WindowTile::HasBeenHitBy(const Collider& collider) const { return Has(prevHitColliders, &collider); }

void WindowTile::RecordHit(const Collider& collider) {
    prevHitColliders.emplace_back(const_cast<Collider*>(&collider));
}

bool WindowTile::WasHitByLine(const NormalTile& line) const { return Has(prevHitEffects, &line); }

void WindowTile::RecordLineHit(const NormalTile& line) { prevHitEffects.emplace_back(const_cast<NormalTile*>(&line)); }

// The caller gives no direction, so a random side breaks, which may be one that is broken already.
// The result is false in every case, as the window leaves through Gust instead.
bool WindowTile::PreDestroy() {
    if (currentHP > 1) {
        SetHP(currentHP - 1);
        DisableSide(static_cast<TriggerSides>(Random::Range(0, numSides)));
    } else if (currentHP == 1) {
        SetHP(0);
    }
    return false;
}

// The one place where hit points change after waking. Once they are at 0 further calls are
// ignored, so the blow-open is not asked for twice.
void WindowTile::SetHP(int value) {
    if (!isActive || currentHP <= 0) return;
    currentHP = value;
    if (currentHP != 0 || isCreating) return;
    // The blow-open works on the cells around the window, so it has to wait for the place where
    // the window comes to rest.
    if (IsMoving()) {
        waitForDestroy = true;
    } else if (!waitForDestroy && HasReachedBoardPieceArea()) {
        PreStartDestroyEffect();
    }
}

void WindowTile::DisableSide(TriggerSides side) {
    RaiseOnWindowTileHit();
    if (currentHP <= 0 || !isActive) return;
    const auto index = static_cast<size_t>(side);
    // Two locks close a side: the disabled sensor stops lines and blasts, and allowHit stops
    // matches.
    if (index < hitSensors.size() && hitSensors[index] && hitSensors[index]->IsEnabled()) {
        hitSensors[index]->SetEnabled(false);
    }
    StartRoutine(DefrostBurst());
    allowHit.at(index) = false;
    SetPartActive(static_cast<int>(index), true);
    if (animationComp && index < animationsOnHit.size()) animationComp->Play(animationsOnHit[index]);
}

void WindowTile::RaiseOnWindowTileHit() {
    StartRoutine(Shake());
    OnWindowTileHit.Raise(*this);
}

// Shakes the model about its resting place and puts it back exactly there. The last shake also
// hands over to the blow-open.
Routine WindowTile::Shake() {
    SceneObject& model = *tileModelTransform;
    Tween::On(tileModelTransform, shakeDuration)
        .LocalPosition(tileModelLocalPos + Vec3(deltaShake, 0, 0))
        .Shake(shakeAmplitude, shakePeriod)
        .Eased(Ease::OutQuad);
    co_await Seconds{shakeDuration};
    Tween::StopAllOn(tileModelTransform);
    model.SetLocalPosition(tileModelLocalPos);
    // Several shakes may overlap when hits come close together. The first to end after the window
    // began to blow open starts the effect, and effectStarted keeps the others from starting it
    // again.
    if (currentHP == 0 && isCreating && !std::exchange(effectStarted, true)) StartRoutine(StartDestroyEffect());
}

void WindowTile::EmitFrostBurst(const Ref<SceneObject>& burst, Vec3 position) const {
    burst->SetPosition(position + windowBurstOffset);
    burst->GetComponent<ParticleSystem>()->Emit(Random::Range(minNumParticles, maxNumParticles));
}

// Throws out particles at the window's cell and plays the melting 0.15 seconds later. The particle
// object is kept for 1.15 seconds, so that its particles can fade.
Routine WindowTile::DefrostBurst() {
    if (spawnFrostEffect) {
        const Ref<SceneObject> burst = Instantiate(spawnFrostEffect);
        EmitFrostBurst(burst, BoardPiece() ? BoardPiece()->WorldPosition() : WorldPosition());
        burst->DestroyAfter(burstSeconds + 1);
    }
    co_await Seconds{burstSeconds};
    if (meltEffect) meltEffect->Play();
}

void WindowTile::PreStartDestroyEffect() {
    // Gravity goes off first, so that the window stays in its cell while it blows open.
    SetGravityUpdateEnabled(false);
    StartRoutine(HoldBoardUntilGone());
    isCreating = true;
    RaiseOnWindowTileHit();
}

// Keeps a hold on the board for as long as the routine lives. It has no end of its own, so it must
// run on the window and stop with it.
Routine WindowTile::HoldBoardUntilGone() {
    const BoardHold hold;
    Match3BoardGameLogic::Instance()->TryCheckStableBoard();
    // Released as the window goes, whichever way it goes.
    for (;;) co_await NextFrame{};
}

void WindowTile::SetPartActive(int index, bool active) const {
    if (index >= 0 && index < std::ssize(windowParts) && windowParts[index]) windowParts[index]->SetEnabled(active);
}

// Opens the shutters in steps and then frosts the cells that the detector has gathered, in random
// order with a pause after each. It runs beside Gust, which decides when the window goes.
Routine WindowTile::StartDestroyEffect() {
    // A wind of 1.2 seconds gives steps of 0.1 seconds; without a wind effect the steps take no
    // time.
    const float step = windEffect ? windEffect->duration / gustSteps : 0;
    const Ref<SceneObject> detector = Instantiate(frostDetectorPrefab, {.parent = Ref<SceneObject>(Object())});
    detector->SetLocalPosition({0, 0, 0});
    // With the default indices this hides parts 0 to 5: the four broken sides, the half-open
    // shutters and the closed ones. The half-open ones are then shown again, so their line must
    // come after the loop.
    for (int part = 0; part <= closedWindows; ++part) SetPartActive(part, false);
    SetPartActive(semiOpenWindows, true);
    OnEffectStart.Raise(*this);
    StartRoutine(Gust());
    co_await Seconds{step};

    // The detector needed the step before this to meet the cells. Its list is copied before it is
    // destroyed, since the frosting goes on for longer.
    targetPieces = detector->GetComponent<WindowFrostDetector>()->BoardPiecesCollected();
    detector->Destroy();
    SetPartActive(semiOpenWindows, false);
    SetPartActive(openWindows, true);
    co_await Seconds{step};

    const Ref<SceneObject> burst = Instantiate(spawnFrostEffect);
    burst->DestroyAfter(gustSeconds + scaleDownDuration + 1);
    const int count = static_cast<int>(targetPieces.size());
    for (int index = 0; index < count; ++index) {
        // Shuffles as it goes: a cell is drawn from those not yet visited and swapped into the
        // visited front part, so each entry is drawn once.
        const int picked = Random::Range(index, count);
        const Ref<LayeredBoardPiece> cell = targetPieces[picked].As<LayeredBoardPiece>();
        // With the default limit of 3, a cell with 2 layers gets its third, and one with 3 is
        // passed over without a pause. Cells that are not layered are passed over too.
        if (cell && cell->NumLayers() < maxNumLayers) {
            if (picked != index) EmitFrostBurst(burst, cell->WorldPosition());
            OnFrostCreate.Raise(*this);
            cell->SetNumLayers(cell->NumLayers() + 1);
            co_await Seconds{spawnFrostDelay};
        }
        if (picked != index) std::swap(targetPieces[index], targetPieces[picked]);
    }
}

// Plays the wind for a second, shrinks the whole tile to nothing, and then removes it.
Routine WindowTile::Gust() {
    if (animationComp && blowOpenClip < std::ssize(animationsOnHit)) animationComp->Play(animationsOnHit[blowOpenClip]);
    if (windEffect) windEffect->Play();
    co_await Seconds{gustSeconds};
    Tween::On(Ref<SceneObject>(Object()), scaleDownDuration).LocalScale(0.0f);
    co_await Seconds{scaleDownDuration};
    // Raised before the tile goes, so listeners still get a live window, and the flag keeps it to
    // one event per window.
    if (!std::exchange(destructionEventSent, true)) OnWindowTileDestroy.Raise(*this);
    TileDestroy(false);
}

void WindowTile::TileDestroy(bool /*useEffect*/) { NormalTile::TileDestroy(false); }

// May be called more than once before the board settles; dropping the old subscription first keeps
// it to a single one.
void WindowTile::HandleOnEndGamePending() {
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &WindowTile::DeactivateWindowTile);
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &WindowTile::DeactivateWindowTile);
}

// Waits for a stable board, so hits from the last move still count. From here on SetHP ignores
// them until an accepted offer lets play go on.
void WindowTile::DeactivateWindowTile() {
    Match3BoardGameLogic::OnAcceptOfferEvent.Subscribe(this, &WindowTile::HandleOnAcceptOffer);
    isActive = false;
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &WindowTile::DeactivateWindowTile);
}

void WindowTile::HandleOnAcceptOffer() {
    isActive = true;
    Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &WindowTile::HandleOnAcceptOffer);
}

/*
 * Takes a tile off the board in one of two ways, both ending in `Collect`. `Drop` starts when an
 * exit reports the tile or a swap onto an exit succeeds, waits for the tile to rest and slides it
 * out; `StartCakeBeingEaten` plays a meal on the spot instead. `isDropping`, set early in both,
 * keeps exits and swaps from starting another `Drop`.
 */
#include "features/kit/DropTile.h"

#include "board/view/Match3BoardRenderer.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "features/kit/DropperHelper.h"

REGISTER_TYPE(DropTile, BrimoraNormalTile);

Tween SlideOutOfBoard(NormalTile& tile, float cells, float seconds) {
    Quarvel::Core::Extensions::GameObjectExtensions::SetLayerRecursively(*tile.tileModelTransform,
                                                                         Layers::Named("DropTile"));
    const Vec3 goal = tile.LocalPosition() + Axis::down * Match3BoardRenderer::vertTileDistance * cells;
    return Tween::On(&tile, seconds).LocalPosition(goal).Eased(Ease::InSine);
}

void DropTile::Describe(TypeBuilder<DropTile>& type) {
    type.Field("tileDropAnimDelay", &DropTile::tileDropAnimDelay)
        .Field("isControlledByAI", &DropTile::isControlledByAI)
        .Field("cakeParticles", &DropTile::cakeParticles)
        .Field("modelMaterial", &DropTile::modelMaterial);
}

void DropTile::InitComponent() {
    NormalTile::InitComponent();
    OnDropTileInit.Raise(*this);
}

void DropTile::RaiseEventSwitchSuccess(NormalTile& neighborTile) {
    NormalTile::RaiseEventSwitchSuccess(neighborTile);
    if (!isDropping && DropperHelper::AllowsDropperType(*BoardPiece(), *this)) StartRoutine(Drop(true));
}

int DropTile::ExitKinds() const { return SimpleDropper; }

void DropTile::OnExitReached(Component& /*exit*/) {
    if (!isDropping) StartRoutine(Drop(true));
}

Routine DropTile::Drop(bool executeTween) {
    // Leaves before `isDropping` is set, so the call leaves no mark on the tile.
    if (isControlledByAI) co_return;
    isDropping = true;
    while (IsMoving()) co_await NextFrame{};
    // The tile may be destroyed during the wait; it then brings no score and no event.
    if (IsDestroying()) co_return;

    SetGravityUpdateEnabled(false);
    isUserMoveable = false;
    AddScore();
    if (executeTween) {
        // The scale gives the distance in cells and `tileDropAnimDelay` the duration: at scale 1
        // and the default 0.2, one cell in 0.2 seconds. The tile still exists while it slides, and
        // is collected at the end.
        SlideOutOfBoard(*this, Object().LocalScale().x, tileDropAnimDelay).OnComplete(this, &DropTile::Collect);
    } else {
        Collect();
    }
    wasDropped = true;
    HandleOnDropTileDropped();
    OnDropTileDropped.Raise(*this);
}

Routine DropTile::StartCakeBeingEaten() {
    constexpr float mealSeconds = 1.1f;
    isDropping = true;
    tileModelTransform->GetComponent<Animator>()->SetBool("Eaten", true);
    cakeParticles->Play();
    co_await Seconds{mealSeconds};
    // Set before the event, so that listeners can tell an eaten tile from one that slid out.
    wasDropped = wasEaten = true;
    OnDropTileDropped.Raise(*this);
    Collect();
}

void DropTile::OnStart() {
    BrimoraNormalTile::OnStart();
    if (modelMaterial) tileModelRenderer->SetMaterial(modelMaterial);
}

void DropTile::Collect() {
    isDestructible = true;
    Destroy();
}

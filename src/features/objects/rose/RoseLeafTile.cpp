/*
 * Runs a tile whose life counts down: each new move takes one HP, while a match beside it or a
 * direct hit takes all that is left. These causes meet in SetHP, which changes the material and,
 * at 0, stops the listening and destroys the tile. Neighbours are listened to just while the tile
 * rests on a cell, so the subscription is dropped when it moves and renewed when it settles or is
 * switched.
 */
#include "features/objects/rose/RoseLeafTile.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(RoseLeafTile, NormalTile);

namespace {

const SoundRow destroySound{RoseLeafTile::OnRoseLeafTileDestroy, PooledSound{.id = "roseleaf_destroy"}};

constexpr Vec3 roseLeafEffectOffset{0, 0, -10};
constexpr float roseLeafEffectSeconds = 3;

}  // namespace

void RoseLeafTile::Describe(TypeBuilder<RoseLeafTile>& type) {
    type.Field("maxHP", &RoseLeafTile::maxHP)
        .Field("materialArray", &RoseLeafTile::materialArray)
        .Field("materialArrayFreeze", &RoseLeafTile::materialArrayFreeze)
        .Field("hitEffect", &RoseLeafTile::hitEffect);
}

void RoseLeafTile::OnWake() {
    NormalTile::OnWake();
    currentHP = maxHP;
    neighborsList.clear();
    neighbours = NeighbourMatchesListener::AddTo(*this);
    // RenewNeighborSubscription turns listening on instead, once the tile has a cell and is at
    // rest.
    neighbours->listensOnStart = false;
    neighbours->OnNeighborTileDestroy.Subscribe(this, &RoseLeafTile::OnNeighborDestroyed);
}

void RoseLeafTile::OnDestroy() {
    if (neighbours) ClearNeighborSubscription();
    RegisterEvents(false);
    NormalTile::OnDestroy();
}

void RoseLeafTile::InitComponent() {
    NormalTile::InitComponent();
    UpdateMaterial();
}

void RoseLeafTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    RegisterEvents(true);
    RenewNeighborSubscription();
}

void RoseLeafTile::RegisterEvents(bool listen) {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    // The flag makes repeated calls harmless: attaching twice subscribes once, and both
    // DestroyRoseLeaf and OnDestroy may switch listening off.
    if (!logic || !logic->loseConditions || listen == isListeningToMoves) return;
    isListeningToMoves = listen;
    if (listen) {
        logic->loseConditions->OnNewMove.Subscribe(this, &RoseLeafTile::FadeLeaf);
    } else {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &RoseLeafTile::FadeLeaf);
    }
}

void RoseLeafTile::UpdateMaterial() {
    // Counts the stages lost: with maxHP 3, HP 3, 2 and 1 pick materials 0, 1 and 2. At HP 0 the
    // last material stays on.
    const int index = maxHP - currentHP;
    if (currentHP > 0 && tileModelRenderer && index >= 0 && index < std::ssize(materialArray)) {
        tileModelRenderer->SetMaterial(materialArray[index]);
    }
}

void RoseLeafTile::RenewNeighborSubscription() {
    if (IsMoving() || !BoardPiece()) return;
    ClearNeighborSubscription();
    neighbours->ListenNeighborMatches(true);
    neighborsList = neighbours->Cells();
}

void RoseLeafTile::ClearNeighborSubscription() {
    neighbours->ListenNeighborMatches(false);
    neighborsList.clear();
}

void RoseLeafTile::RaiseEventTileMovingChanged() {
    NeighbourMatchesListener::FollowRest(
        *this, [this] { RenewNeighborSubscription(); }, [this] { ClearNeighborSubscription(); });
    NormalTile::RaiseEventTileMovingChanged();
}

void RoseLeafTile::RaiseEventSwitchSuccess(NormalTile& neighborTile) {
    NormalTile::RaiseEventSwitchSuccess(neighborTile);
    RenewNeighborSubscription();
}

void RoseLeafTile::OnNeighborDestroyed(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*sender*/,
                                       NormalTile& neighbor) {
    // Just a neighbour that goes in a match clears the leaf; one destroyed in another way does
    // not.
    if (neighbor.IsAlive() && neighbor.IsMatched()) SetHP(0);
}

void RoseLeafTile::SetHP(int value) {
    // Makes the removal run once: after HP has reached 0, a late wither or a second hit changes
    // nothing.
    if (currentHP <= 0) return;
    currentHP = value;
    UpdateMaterial();
    if (currentHP != 0) return;
    ClearNeighborSubscription();
    DestroyRoseLeaf();
}

void RoseLeafTile::FadeLeaf() { StartRoutine(Wither()); }

Routine RoseLeafTile::Wither() {
    // A match in the same frame may take the leaf before this resumes, so HP is checked again
    // before the wither is announced.
    co_await EndOfFrame{};
    if (currentHP <= 0) co_return;
    RaiseOnRoseLeafTileWither();
    // A leaf that withers away scores nothing.
    if (currentHP == 1) numPoints = 0;
    // From HP 1 this destroys the leaf at once, so numPoints has to be cleared before the call.
    SetHP(currentHP - 1);
}

void RoseLeafTile::DestroyRoseLeaf() {
    SpawnRoseLeafHitEffect();
    RaiseOnRoseLeafTileDestroy();
    RegisterEvents(false);
    Destroy();
}

void RoseLeafTile::SpawnRoseLeafHitEffect() {
    if (!hitEffect) return;
    Instantiate(hitEffect, Placement{.position = WorldPosition() + roseLeafEffectOffset})
        ->DestroyAfter(roseLeafEffectSeconds);
}

bool RoseLeafTile::PreDestroy() {
    // The first hit is refused because SetHP(0) starts the removal itself, with its effect and
    // event. With HP at 0 the base class decides.
    if (currentHP == 0) return NormalTile::PreDestroy();
    SetHP(0);
    return false;
}

void RoseLeafTile::TileDestroy(bool /*useEffect*/) {
    if (currentHP != 0) {
        SetHP(0);
    } else {
        NormalTile::TileDestroy(false);
    }
}

bool RoseLeafTile::Freeze() {
    if (IsDestroying()) return false;
    const int index = maxHP - currentHP;
    if (tileModelRenderer && index >= 0 && index < std::ssize(materialArrayFreeze)) {
        tileModelRenderer->SetMaterial(materialArrayFreeze[index]);
    }
    return true;
}

void RoseLeafTile::RotateAccordingToNeighborIndex(int index) {
    // Each index step turns the model by 45 degrees: index 0 gives -90, index 2 gives 0 and index
    // 4 gives 90.
    if (tileModelTransform) tileModelTransform->SetLocalRotation(FromEuler({0, 0, 45.f * index - 90}));
}

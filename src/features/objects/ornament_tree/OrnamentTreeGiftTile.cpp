/*
 * Keeps a gift on the board until its first hit, then hands it over to be opened. A matched
 * neighbour and a blast both lead to PreDestroy, which refuses the destruction and raises the
 * gift's event once, with mustBeDestroyed as the guard. The tile stays in its cell until the
 * controller, which listens to that event, destroys its object.
 */
#include "features/objects/ornament_tree/OrnamentTreeGiftTile.h"

#include "engine/Engine.h"
#include "features/objects/ornament_tree/OrnamentTreeGiftTileRenderer.h"

REGISTER_TYPE(OrnamentTreeGiftTile, BrimoraNormalTile);

void OrnamentTreeGiftTile::Describe(TypeBuilder<OrnamentTreeGiftTile>& /*type*/) {}

void OrnamentTreeGiftTile::OnWake() {
    BrimoraNormalTile::OnWake();
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &OrnamentTreeGiftTile::HandleOnNeighborTileDestroy);
}

void OrnamentTreeGiftTile::OnStart() {
    BrimoraNormalTile::OnStart();
    if (tileRenderer) {
        ornamentTreeGiftTileRenderer = tileRenderer->GetComponentInChildren<OrnamentTreeGiftTileRenderer>();
    }
}

void OrnamentTreeGiftTile::InitAfterAttachedToBoard() {
    BrimoraNormalTile::InitAfterAttachedToBoard();
    // A gift already hit must not start listening again if it is attached anew.
    if (!mustBeDestroyed) neighbourListener->ListenNeighborMatches(true);
}

void OrnamentTreeGiftTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/,
                                                       Match3BoardPiece& /*cell*/, NormalTile& tile) {
    // A neighbour that went in some way other than a match leaves the gift shut.
    if (tile.IsMatched()) Destroy();
}

bool OrnamentTreeGiftTile::PreDestroy() {
    if (!mustBeDestroyed) PreSpawnCandidate();
    return false;
}

void OrnamentTreeGiftTile::PreSpawnCandidate() {
    // Set before the event is raised, so that a further hit, even one from within a handler,
    // cannot announce the gift twice.
    mustBeDestroyed = true;
    neighbourListener->ListenNeighborMatches(false);
    OnOrnamentTreeGiftTileMatched.Raise(*this);
}

void OrnamentTreeGiftTile::PlayAnim() {
    if (ornamentTreeGiftTileRenderer) ornamentTreeGiftTileRenderer->GiftMatched();
}

Ref<SceneObject> OrnamentTreeGiftTile::DestroyEffect() const {
    return ornamentTreeGiftTileRenderer ? ornamentTreeGiftTileRenderer->DestroyEffect() : nullptr;
}

/*
 * Collects a carrot when a neighbour is matched or when it is destroyed directly. Both ways lead
 * through PreDestroy, which plays the sound and tells the controller by OnFrimblyCarrotDestroyed.
 * InitComponent must come before InitAfterAttachedToBoard, which uses the listener it makes.
 */
#include "features/creatures/carrots/FrimblesCarrotTile.h"

#include "engine/Engine.h"
#include "features/creatures/carrots/FrimblesCarrotRenderer.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(FrimblesCarrotTile, BrimoraNormalTile);

void FrimblesCarrotTile::Describe(TypeBuilder<FrimblesCarrotTile>& /*type*/) {}

void FrimblesCarrotTile::InitComponent() {
    BrimoraNormalTile::InitComponent();
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &FrimblesCarrotTile::HandleOnNeighborTileDestroy);
    frimblesCarrotRenderer = GetComponentInChildren<FrimblesCarrotRenderer>();
}

void FrimblesCarrotTile::InitAfterAttachedToBoard() {
    BrimoraNormalTile::InitAfterAttachedToBoard();
    neighbourListener->ListenNeighborMatches(true);
    OnFrimblyCarrotInitialized.Raise(*this);
}

void FrimblesCarrotTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/,
                                                     Match3BoardPiece& /*neighborPiece*/, NormalTile& neighborTile) {
    // A neighbour destroyed without being matched does not collect the carrot.
    if (neighborTile.IsMatched()) Destroy();
}

bool FrimblesCarrotTile::PreDestroy() {
    SoundManager::PlayInScene("sfx_qzv_carrot_golpe");
    // Raised while the tile is still whole, since the controller looks it up in the baskets and
    // uses its renderer.
    OnFrimblyCarrotDestroyed.Raise(*this);
    return BrimoraNormalTile::PreDestroy();
}

// The caller's choice is replaced by false; the carrot's own effects come from its renderer, by
// way of the controller.
void FrimblesCarrotTile::TileDestroy(bool /*useEffect*/) { BrimoraNormalTile::TileDestroy(false); }

void FrimblesCarrotTile::OnDestroy() {
    BrimoraNormalTile::OnDestroy();
    // The listener may be gone before the tile is.
    if (neighbourListener)
        neighbourListener->OnNeighborTileDestroy.Unsubscribe(this, &FrimblesCarrotTile::HandleOnNeighborTileDestroy);
}

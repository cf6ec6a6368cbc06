/*
 * Turns a matched neighbour, or a destroy aimed at the basket itself, into the event
 * OnFrimblesCarrotBagMatched, while the basket stays on the board. InitComponent makes the
 * listener that InitAfterAttachedToBoard switches on, so they must run in that order.
 */
#include "features/creatures/carrots/FrimblesCarrotBagTile.h"

#include "engine/Engine.h"
#include "features/creatures/carrots/FrimblesCarrotBagRenderer.h"
#include "features/creatures/carrots/FrimblesCarrotTile.h"

REGISTER_TYPE(FrimblesCarrotBagTile, BrimoraNormalTile);

void FrimblesCarrotBagTile::Describe(TypeBuilder<FrimblesCarrotBagTile>& /*type*/) {}

void FrimblesCarrotBagTile::InitComponent() {
    BrimoraNormalTile::InitComponent();
    carrotsFromBasket.clear();
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &FrimblesCarrotBagTile::HandleOnNeighborTileDestroy);
    basketRenderer = GetComponentInChildren<FrimblesCarrotBagRenderer>();
}

void FrimblesCarrotBagTile::InitAfterAttachedToBoard() {
    BrimoraNormalTile::InitAfterAttachedToBoard();
    neighbourListener->ListenNeighborMatches(true);
}

int FrimblesCarrotBagTile::NumCarrotsOut() {
    // A Ref to a carrot that is gone tests false and is dropped before the count, so five entries
    // with two gone give 3.
    std::erase_if(carrotsFromBasket, [](const Ref<FrimblesCarrotTile>& carrot) { return !carrot; });
    return static_cast<int>(carrotsFromBasket.size());
}

void FrimblesCarrotBagTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/,
                                                        Match3BoardPiece& /*neighborPiece*/, NormalTile& neighborTile) {
    if (neighborTile.IsMatched()) Destroy();
}

bool FrimblesCarrotBagTile::PreDestroy() {
    // The hit is only reported here; whether it yields carrots is decided by the controller.
    OnFrimblesCarrotBagMatched.Raise(*this);
    return false;
}

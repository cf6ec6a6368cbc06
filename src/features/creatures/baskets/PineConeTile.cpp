/*
 * Turns the life of a pine cone into static events for the spawn controller and the goal; a caught
 * cone raises the collected event first and the destroyed event as its object goes.
 */
#include "features/creatures/baskets/PineConeTile.h"

#include "engine/Engine.h"

REGISTER_TYPE(PineConeTile, DropTile);
REGISTER_TYPE(PineConeTileRenderer, Component);

void PineConeTile::InitComponent() {
    DropTile::InitComponent();
    OnPineConeTileCreated.Raise(*this);
}

void PineConeTile::OnDestroy() {
    // Not raised while a scene unloads, as the spawn controller would answer the teardown by
    // trying to queue new cones.
    if (!Scenes::IsUnloading()) OnPineConeTileDestroyed.Raise(*this);
    DropTile::OnDestroy();
}

void PineConeTile::Collect() {
    OnPineConeTileCollected.Raise(*this);
    AbstractTile::Destroy();
}

Routine PineConeTile::Drop(bool executeTween) {
    numPoints = 0;
    return DropTile::Drop(executeTween);
}

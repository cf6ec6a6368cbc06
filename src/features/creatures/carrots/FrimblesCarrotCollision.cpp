/*
 * Acts on board tiles that the creature's trigger touches: a valid target is destroyed, and any
 * other tile costs its layered cell one layer.
 */
#include "features/creatures/carrots/FrimblesCarrotCollision.h"

#include "board/grid/LayeredBoardPiece.h"
#include "board/special_tiles/BombTile.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "features/creatures/carrots/FrimblesCarrotBagTile.h"
#include "features/creatures/carrots/FrimblesCarrotTile.h"

REGISTER_TYPE(FrimblesCarrotCollision, Component);

bool FrimblesCarrotCollision::IsValidTarget(const Ref<NormalTile>& targetTile) {
    return targetTile && !targetTile.Is<TimeBombTile>() && !targetTile.Is<FrimblesCarrotTile>() &&
           !targetTile.Is<FrimblesCarrotBagTile>();
}

void FrimblesCarrotCollision::OnTriggerEnter(Collider& other) {
    if (other.Object().Layer() != Layers::Named("BoardTile")) return;
    const Ref<NormalTile> tile = other.GetComponent<NormalTile>();
    if (IsValidTarget(tile)) {
        // Set before Destroy, so that the flag is already in place while the destruction runs.
        tile->isSingleDestroyed = true;
        tile->Destroy();
    } else if (tile) {
        // Time bombs, carrots and baskets are not destroyed here; their cell goes, for example,
        // from 2 layers to 1.
        if (const Ref<LayeredBoardPiece> cell = tile->BoardPiece().As<LayeredBoardPiece>())
            cell->SetNumLayers(cell->NumLayers() - 1);
    }
}

/*
 * Turns raw trigger contacts into tile and cell events by looking for the matching component on
 * the other collider. A disabled listener reports nothing.
 */
#include "board/effects/TilesTriggerListener.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

REGISTER_TYPE(TilesTriggerListener, Component);

void TilesTriggerListener::OnTriggerEnter(Collider& other) {
    if (!IsEnabled()) return;
    const Ref<NormalTile> tile = other.GetComponent<NormalTile>();
    // A tile that nobody listens for falls through to the cell test, so a collider carrying both
    // components is then reported as a cell.
    if (tile && OnTileEntered.HasHandlers()) {
        OnTileEntered.Raise(*tile);
    } else if (const Ref<Match3BoardPiece> cell = other.GetComponent<Match3BoardPiece>()) {
        OnBoardPieceEntered.Raise(*cell);
    }
}

void TilesTriggerListener::OnTriggerExit(Collider& other) {
    if (!IsEnabled()) return;
    if (const Ref<NormalTile> tile = other.GetComponent<NormalTile>()) OnTileExit.Raise(*tile);
    if (const Ref<Match3BoardPiece> cell = other.GetComponent<Match3BoardPiece>()) OnBoardPieceExit.Raise(*cell);
}

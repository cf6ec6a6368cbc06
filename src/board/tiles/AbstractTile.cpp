/*
 * Manages a tile's tie to its cell and its way out of play. Destroy filters the hits, PreDestroy
 * marks the tile and may refuse, and TileDestroy empties the cell before destroying the object.
 * Tile and cell refer to each other, and IsOnItsCell tells whether both sides still agree.
 */
#include "board/tiles/AbstractTile.h"

#include "board/grid/FallWatch.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"

REGISTER_TYPE(AbstractTile, Component);

void AbstractTile::Describe(TypeBuilder<AbstractTile>& type) {
    type.Field("isUserMoveable", &AbstractTile::isUserMoveable)
        .Field("isDestructible", &AbstractTile::isDestructible)
        .Field("numPoints", &AbstractTile::numPoints);
}

// Match3Tile's private constructor admits only NormalTile as a subclass, so this cast holds.
NormalTile& AbstractTile::Self() { return static_cast<NormalTile&>(*this); }

void AbstractTile::OnWake() {
    cachedCollider = GetComponent<Collider>();
    interactionInfo = TilesInteractionSystem::Instance().GetInteractionInfo(InteractionKind());
}

void AbstractTile::OnDestroy() {
    if (boardRenderer) boardRenderer->DecrementTileCounter(Class());
}

void AbstractTile::Destroy() {
    // PreDestroy sets isDestroying, so a second hit during the destruction stops here.
    if (IsAlive() && isDestructible && !isDestroying && PreDestroy()) TileDestroy(true);
}

bool AbstractTile::PreDestroy() {
    isDestroying = true;
    return true;
}

void AbstractTile::TileDestroy(bool /*useEffect*/) {
    LeaveCell();
    Object().Destroy();
}

bool AbstractTile::CanMoveAt(const Ref<Match3BoardPiece>& targetBoardPiece) const {
    if (!Board()) {
        Log::Error("Tile {} has no BoardData reference!", Object().Name());
        return false;
    }
    // Board() was not null above, which means that boardPiece is set and can be used unchecked.
    return !isMoving && !isDestroying && IsUserMoveable() && boardPiece->IsAdjacentTo(targetBoardPiece);
}

bool AbstractTile::IsUserMoveable() const {
    return isUserMoveable && IsEnabled() && !(boardPiece && boardPiece->PinsTile());
}

void AbstractTile::SetIsMoving(bool value) {
    // Setting the value that it already has neither disturbs the fall watch nor raises the event.
    if (std::exchange(isMoving, value) == value) return;
    FallWatch::Disturb();
    RaiseEventTileMovingChanged();
}

void AbstractTile::SetBoardPiece(Ref<Match3BoardPiece> cell) {
    if (cell == boardPiece) return;
    // During the first two events BoardPiece() still gives the old cell, during the last two the
    // new one.
    OnBoardPieceWillChange.Raise(Self());
    OnGlobalBoardPieceWillChange.Raise(Self());
    boardPiece = std::move(cell);
    OnBoardPieceChanged.Raise(Self());
    OnGlobalBoardPieceChanged.Raise(Self());
}

bool AbstractTile::IsOnItsCell() const { return boardPiece && boardPiece->Tile() == this; }

void AbstractTile::LeaveCell() {
    if (boardPiece) boardPiece->RemoveTile(*this);
}

Ref<BoardData> AbstractTile::Board() const { return boardPiece ? boardPiece->Board() : nullptr; }

/*
 * Counts the tiles destroyed on one cell. A destruction passes through HandleOnTileDestroyed to
 * PieceReached, which filters it, and on to AddMatch, which counts it and raises the events; a
 * subclass can override each step.
 */
#include "features/covers/counters/MatchCounterBoardPiece.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "features/kit/TileKinds.h"

REGISTER_TYPE(MatchCounterBoardPiece, BrimoraBoardPiece);

void MatchCounterBoardPiece::Describe(TypeBuilder<MatchCounterBoardPiece>& type) {
    type.Field("matchesLimit", &MatchCounterBoardPiece::matchesLimit);
}

void MatchCounterBoardPiece::OnWake() {
    BrimoraBoardPiece::OnWake();
    const Ref<BoxCollider> volume = Object().AddComponent<BoxCollider>();
    volume->SetCenter({0, 0, 0.5f});
    Object().SetLayer(Layers::Named("BoardPiece"));
}

void MatchCounterBoardPiece::InitComponent(Match3BoardRenderer& renderer) {
    BrimoraBoardPiece::InitComponent(renderer);
    OnTileDestroyed.Subscribe(
        this, [this](Match3BoardPiece& sender, NormalTile& tile) { HandleOnTileDestroyed(sender, tile); });
    RaiseOnMatchCounterBoardPieceInit();
}

void MatchCounterBoardPiece::OnDestroy() {
    OnTileDestroyed.UnsubscribeAll(this);
    BrimoraBoardPiece::OnDestroy();
}

bool MatchCounterBoardPiece::IgnoreMatchedTile(const NormalTile* tile) const {
    return IsOfKind(tile, TileSpawnType::LockedTile) || IsOfKind(tile, TileSpawnType::SnowTile) ||
           IsOfKind(tile, TileSpawnType::FreezerTile);
}

void MatchCounterBoardPiece::PieceReached(Match3BoardPiece& sender, NormalTile& tile) {
    // The event names its sender, so destructions on other cells are turned away here, as is a
    // tile that this cell no longer holds.
    if (&sender == this && Tile() == &tile && !IgnoreMatchedTile(&tile)) AddMatch();
}

void MatchCounterBoardPiece::AddMatch() {
    // With a limit of 3, the third match raises both events and a fourth is dropped. If a subclass
    // lets matches through, the count goes on to 4 and the limit event is not raised again.
    if (matchesCount == matchesLimit && IgnoresMatchesAfterLimitReached()) return;
    ++matchesCount;
    if (const Ref<NormalTile> tile = Tile()) RaiseOnNewMatch(*tile);
    if (matchesCount == matchesLimit) RaiseOnMatchesLimitReached();
}

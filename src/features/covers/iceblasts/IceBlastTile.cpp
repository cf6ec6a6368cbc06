/*
 * Sets off blasts and guards the cells they sweep. Once on the board, the tile gathers its diamond
 * of cells, gives them trigger volumes and begins to listen for matches. A matched neighbour or a
 * hit leads to SetOff, which creates an IceBlastEffect; that effect calls back to block and
 * unblock the diamond's tiles and keeps ownedEffects up to date. A pending win or loss switches
 * the tile off at the next stable board, and an accepted offer switches it on again.
 */
#include "features/covers/iceblasts/IceBlastTile.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "features/covers/iceblasts/IceBlastEffect.h"

REGISTER_TYPE(IceBlastTile, NormalTile);

void IceBlastTile::Describe(TypeBuilder<IceBlastTile>& type) {
    type.Field("maxSnowLayersAllowed", &IceBlastTile::maxSnowLayersAllowed)
        .Field("boardPieceColliderSize", &IceBlastTile::boardPieceColliderSize)
        .Field("iceBlastEffectTemplate", &IceBlastTile::iceBlastEffectTemplate)
        .Field("numOfMaxEffects", &IceBlastTile::numOfMaxEffects);
}

void IceBlastTile::OnWake() {
    NormalTile::OnWake();
    neighbours = NeighbourMatchesListener::AddTo(*this);
    // Listening is put off until InitAfterAttachedToBoard turns it on, when the tile has its cell.
    neighbours->listensOnStart = false;
    neighbours->OnNeighborTileDestroy.Subscribe(this, &IceBlastTile::OnNeighborDestroy);
}

void IceBlastTile::OnDestroy() {
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->OnLosePending.OnEventRaised.UnsubscribeAll(this);
        logic->OnWinPending.OnEventRaised.UnsubscribeAll(this);
    }
    // These two events are static and outlive the tile, so its subscriptions must be taken off
    // whether or not the logic still exists.
    Match3BoardGameLogic::OnStableBoard.UnsubscribeAll(this);
    Match3BoardGameLogic::OnAcceptOfferEvent.UnsubscribeAll(this);
    NormalTile::OnDestroy();
}

CellList IceBlastTile::FindBoardPiecesInDiamond(const Match3BoardPiece& startBoardPiece) {
    CellList cells;
    for (int link = 0; link < static_cast<int>(LinkType::Count); ++link) {
        const auto type = static_cast<LinkType>(link);
        const Ref<Match3BoardPiece>& next = startBoardPiece.GetNeighbor(type);
        // A missing neighbour also hides the cell behind it, since that one is reached through the
        // neighbour. On a full board, a cell well inside gets 8 + 4 = 12 cells and a corner gets 3
        // + 2 = 5.
        if (!next) continue;
        cells.push_back(next);
        const bool isStraight =
            type == LinkType::Top || type == LinkType::Right || type == LinkType::Bottom || type == LinkType::Left;
        if (const Ref<Match3BoardPiece>& beyond = next->GetNeighbor(type); isStraight && beyond)
            cells.push_back(beyond);
    }
    return cells;
}

void IceBlastTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    ownedBoardPieces = FindBoardPiecesInDiamond(*BoardPiece());
    blockedTiles.clear();
    for (const Ref<Match3BoardPiece>& cell : ownedBoardPieces) {
        // The blast finds cells through its trigger listener, so they need a volume and the layer
        // set below.
        const Ref<BoxCollider> volume = cell->Object().AddComponent<BoxCollider>();
        volume->isTrigger = true;
        volume->SetSize(Vec3(boardPieceColliderSize));
        cell->Object().SetLayer(Layers::Named("BoardPiece"));
    }
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    logic->OnLosePending.OnEventRaised.Subscribe(this, &IceBlastTile::OnEndGamePending);
    logic->OnWinPending.OnEventRaised.Subscribe(this, &IceBlastTile::OnEndGamePending);
    RegisterNeighborBoardPieces(true);
}

void IceBlastTile::RegisterNeighborBoardPieces(bool subscribe) { neighbours->ListenNeighborMatches(subscribe); }

void IceBlastTile::OnNeighborDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*sender*/,
                                     NormalTile& neighbor) {
    // A neighbour destroyed by something other than a match sets nothing off.
    if (neighbor.IsMatched()) SetOff();
}

bool IceBlastTile::PreDestroy() {
    SetOff();
    // Refusing the destruction keeps the tile on the board even when SetOff turns the hit down.
    return false;
}

// The count rises only as a blast starts, so hits in one batch all pass the limit.
void IceBlastTile::SetOff() {
    // With the default limit of 2, a hit that comes while two blasts are running has no effect and
    // raises no event.
    if (ownedEffects >= numOfMaxEffects || !isActive || !iceBlastEffectTemplate) return;
    // The goal counts this event, so a blast counts as it is set off and not as it ends.
    RaiseOnIceBlastHit();
    const Ref<SceneObject> blast =
        Instantiate(iceBlastEffectTemplate, Placement{.parent = Ref(Object()), .position = WorldPosition()});
    blast->SetLocalPosition(Vec3(0));
    const Ref<IceBlastEffect> effect = blast->GetComponentInChildren<IceBlastEffect>();
    if (!effect) return Log::Warning("[IceBlastTile] {} has no IceBlastEffect", blast->Name());
    effect->owner = this;
}

void IceBlastTile::BlockTilesInDiamond() {
    for (const Ref<Match3BoardPiece>& cell : ownedBoardPieces) {
        const Ref<NormalTile> tile = cell->Tile();
        // Tiles that cannot be moved already are not recorded, so UnblockTiles does not free what
        // something else had pinned. For the same reason, a second blast that starts during the
        // first adds only tiles that have become moveable since.
        if (!tile || !tile->IsUserMoveable()) continue;
        blockedTiles.push_back(tile);
        tile->isUserMoveable = false;
    }
}

void IceBlastTile::UnblockTiles() {
    for (const Ref<NormalTile>& tile : blockedTiles) {
        // Tiles may have gone or begun to go during the blast; those are passed over, as are the
        // ones that answer IsBrimora.
        if (tile && !tile->IsDestroying() && !tile->IsBrimora()) tile->isUserMoveable = true;
    }
    blockedTiles.clear();
}

void IceBlastTile::OnEndGamePending(const std::string& /*eventName*/) {
    // Taking off the old subscription first keeps a single one when a second pending event arrives
    // before the board is stable.
    Match3BoardGameLogic::OnStableBoard.UnsubscribeAll(this);
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &IceBlastTile::DeactivateIceBlastTile);
}

void IceBlastTile::DeactivateIceBlastTile() {
    // Waiting for the stable board lets blasts still go off while the last move plays out; from
    // here SetOff refuses until an offer is accepted.
    isActive = false;
    Match3BoardGameLogic::OnAcceptOfferEvent.Subscribe(this, &IceBlastTile::OnAcceptOffer);
    Match3BoardGameLogic::OnStableBoard.UnsubscribeAll(this);
}

void IceBlastTile::OnAcceptOffer() {
    isActive = true;
    Match3BoardGameLogic::OnAcceptOfferEvent.UnsubscribeAll(this);
}

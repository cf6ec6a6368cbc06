/*
 * Stands a tree on two cells and turns hits into events while the tree stays up. Once attached, it
 * claims its cells, reads from the level where its gifts should land, and listens to the cells
 * around it. Matches beside it and blasts that reach PreDestroy both end in TileMatched, which
 * plays the hit and raises the event that the controller queues on. OnDestroy drops the listening
 * and the footprint before the base class has its turn.
 */
#include "features/objects/ornament_tree/OrnamentTreeTile.h"

#include "board/grid/BoardData.h"
#include "board/level_text/LevelData.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"

REGISTER_TYPE(OrnamentTreeTile, BrimoraNormalTile);

void OrnamentTreeTile::Describe(TypeBuilder<OrnamentTreeTile>& /*type*/) {}

void OrnamentTreeTile::OnStart() {
    BrimoraNormalTile::OnStart();
    if (tileRenderer) ornamentTreeTileRenderer = tileRenderer->GetComponentInChildren<OrnamentTreeTileRenderer>();
}

void OrnamentTreeTile::OnDestroy() {
    RegisterNeighbourBoardPieces(false);
    footprint.Release();
    BrimoraNormalTile::OnDestroy();
}

void OrnamentTreeTile::InitAfterAttachedToBoard() {
    BrimoraNormalTile::InitAfterAttachedToBoard();
    CreateAdditionalTiles();
    ReadPreferredCells();
    RegisterNeighbourBoardPieces(true);
}

// The footprint is set up with the offsets {0, 0} and {-1, 0}, so a tree at row 4 stands on rows 4
// and 3.
void OrnamentTreeTile::CreateAdditionalTiles() {
    const Ref<Match3BoardPiece> top = BoardPiece() ? BoardPiece()->Top() : nullptr;
    if (!top || top->IsEmpty()) {
        Log::Error("[OrnamentTreeTile] Need to exist a board piece at top");
        footprint = TileFootprint();
    }
    footprint.StandOn(*this, *BoardPiece());
}

/// The level's "OrnamentTree" item at its cell lists where its gifts should land.
void OrnamentTreeTile::ReadPreferredCells() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic || !BoardPiece()) return;
    const BoardCoord own = BoardPiece()->BoardPosition();
    for (const Token& item : logic->Level().SpecialObjects()) {
        if (item.Name() != "OrnamentTree" || item.Cell(0) != own) continue;
        // Arguments 0 and 1 are the tree's own cell, so the landing cells begin at 2. A place
        // where the board has no cell is left out.
        for (const BoardCoord place : item.Cells(2)) {
            if (const Ref<Match3BoardPiece> cell = logic->Board().Find(place)) boardPiecesToSpawn.push_back(cell);
        }
    }
}

// The listener is made at the first subscription, and dropping one that was never made does
// nothing.
void OrnamentTreeTile::RegisterNeighbourBoardPieces(bool subscribe) {
    if (!neighbours) {
        if (!subscribe) return;
        neighbours = NeighbourMatchesListener::AddTo(*this);
        neighbours->OnNeighborTileDestroy.Subscribe(this, &OrnamentTreeTile::HandleOnNeighborTileDestroy);
    }
    const Ref<Match3BoardPiece>& bottom = BoardPiece();
    if (!subscribe || !bottom) return neighbours->ListenNeighborMatches(false);
    // The six cells around the two of the tree.
    const Ref<Match3BoardPiece> top = bottom->Top();
    // For a tree at row 4, column 2, these are, by row and column, (2, 2), (3, 3), (3, 1), (4, 3),
    // (4, 1) and (5, 2).
    neighbours->ListenTo({top ? top->Top() : nullptr, bottom->TopRight(), bottom->TopLeft(), bottom->Right(),
                          bottom->Left(), bottom->Bottom()});
}

void OrnamentTreeTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& sender,
                                                   NormalTile& neighbor) {
    if (!neighbor.IsMatched() || !BoardPiece()) return;
    const int column = BoardPiece()->BoardPosition().col;
    const int neighborColumn = sender.BoardPosition().col;
    // A match in the tree's own column sets no side, so currentHit keeps the last one. Until a
    // first hit from the side it is unknown, and the renderer draws one.
    if (neighborColumn > column) currentHit = HitTree::right;
    if (neighborColumn < column) currentHit = HitTree::left;
    TileMatched();
}

bool OrnamentTreeTile::PreDestroy() {
    TileMatched();
    return false;
}

void OrnamentTreeTile::TileMatched() {
    if (ornamentTreeTileRenderer) ornamentTreeTileRenderer->SackMatched(currentHit);
    OnOrnamentTreeTileMatched.Raise(*this);
}

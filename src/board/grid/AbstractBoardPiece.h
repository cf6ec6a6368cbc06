#pragma once

#include <vector>

#include "board/grid/BoardCoord.h"
#include "board/tiles/NormalTile.h"

class BoardData;

using CellList = std::vector<Ref<Match3BoardPiece>>;

/// The part of a cell that holds a tile and knows where it stands; every cell is a `Match3BoardPiece`.
class AbstractBoardPiece : public Component {
public:
    static void Describe(TypeBuilder<AbstractBoardPiece>& type);

    /// On every `SetTile`, also with no tile or the same one.
    Event<Match3BoardPiece&, Ref<NormalTile>> OnTileChanged;
    /// As the tile starts being destroyed, while it is still here.
    Event<Match3BoardPiece&, NormalTile&> OnTileDestroyed;

    /// Runs as the renderer makes the cell, before it has its place and before the level text sets its fields.
    virtual void InitComponent(Match3BoardRenderer& renderer);
    virtual void ShowStartAnim();

    Ref<NormalTile> Tile() const { return tile; }
    bool HasTile() const { return static_cast<bool>(tile); }
    /// The tile while it is alive, else null; for the walks over the whole board that only look.
    NormalTile* LiveTile() const { return tile.Get(); }
    /// Points the tile back at this cell. A tile that was here goes on pointing at it too.
    virtual void SetTile(Ref<NormalTile> newTile);
    /// Links cell and tile without any event.
    void SetTileRef(Ref<NormalTile> newTile);
    void MoveTileTo(Match3BoardPiece& dstBoardPiece);
    /// Empties the cell if it still holds that tile.
    void RemoveTile(const AbstractTile& destroyedTile);
    void ResetTilePosition();

    virtual void RaiseTileChangedEvent(Ref<NormalTile> newTile);
    virtual void RaiseEventTileDestroyed(NormalTile& destroyedTile);

    /// A hole in the board.
    bool IsEmpty() const { return isEmpty; }
    virtual void SetIsEmpty(bool value) { isEmpty = value; }
    bool IsBorderPiece() const { return isBorderPiece; }
    virtual void SetIsBorderPiece(bool value);

    BoardCoord BoardPosition() const { return boardPosition; }
    Ref<BoardData> Board() const { return boardData; }
    Ref<Match3BoardRenderer> BoardRenderer() const { return boardRenderer; }
    void SetBoardPosition(Ref<BoardData> board, BoardCoord position);

    Vec3 WorldPosition() const { return Object().Position(); }
    Vec3 LocalPosition() const { return Object().LocalPosition(); }
    /// Takes the tile along.
    void SetLocalPosition(Vec3 position);

    /// Shares an edge with it.
    bool IsAdjacentTo(const Ref<Match3BoardPiece>& target) const;
    /// Shares an edge or a corner with it.
    bool IsAreaAdjacentTo(const Ref<Match3BoardPiece>& target) const;
    bool IsCollinearWith(const AbstractBoardPiece& other) const;

    std::string ToString() const;

protected:
    void OnWake() override;

private:
    friend class Match3BoardPiece;
    AbstractBoardPiece() = default;
    Match3BoardPiece& Self();

    Ref<NormalTile> tile;
    BoardCoord boardPosition = BoardCoord::MinusOnes;
    Ref<BoardData> boardData;
    Ref<Match3BoardRenderer> boardRenderer;
    bool isEmpty = false;
    bool isBorderPiece = false;
};

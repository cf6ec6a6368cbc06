#pragma once

#include <vector>

#include "board/grid/Match3BoardPiece.h"
#include "board/tiles/NormalTile.h"
#include "board/turn/Holds.h"

/// A tile that a jet has taken along, with the flags it had when it was taken.
struct CarriedTile {
    Ref<NormalTile> tile;
    /// The time it was taken.
    double lag = 0;
    bool isDestroyingState = false;
    bool gravityEnabledState = false;
    bool userMoveableState = false;
};

/// What a jet of steam or wind does alike: it takes tiles along a straight path of cells, lands them up to five cells
/// from where it starts, keeps the cells it crosses free of falling tiles while it blows, and gives the tiles back.
///
/// The path is the feature's: a pusher's starts at its own cell, a horn's at the end of the horn.
class TileCarrier : public Component {
public:
    /// The farthest cell from the start of the path on which a tile lands.
    static constexpr int farthestLanding = 5;
    /// How long a tile waits once it is taken, and how much longer that makes the blow.
    static constexpr float takenTileLag = 0.2f;

    // The path.

    /// The cell so many steps along the path from its start; none off the board.
    virtual Ref<Match3BoardPiece> PieceAhead(int steps) const = 0;
    /// In cells along the path, from its start.
    virtual int DistanceInPieces(const Ref<Match3BoardPiece>& cell) const = 0;
    /// Along the path, from the start's cell to the tile.
    float DistanceInMeters(const Match3Tile& tile) const;
    /// Board-local, one unit long.
    virtual Vec3 CarryDirection() const = 0;
    /// The board-local centre of the cell that the path starts from: carried tiles keep to its line.
    virtual Vec3 PathOrigin() const = 0;

    // The rules.

    /// A tile that stops the jet.
    virtual bool IsBarrier(const AbstractTile& tile) const = 0;
    /// Whether a tile may still be carried.
    virtual bool IsPushable(const Ref<NormalTile>& tile) const;
    bool CanBePushed(const Ref<NormalTile>& tile) const;
    /// Lists the tile to be taken along if it may be carried and has a cell to land on; answers false only for a tile
    /// that may be carried and has none.
    bool CheckIfTileCanBePushed(NormalTile& tile);
    /// Once the jet's hit has had its effect, takes a listed tile off its cell, unless the hit is taking it out of
    /// play: a tile that goes does so from its own cell, as a special tile must to fire. Answers whether it is carried.
    bool FinishTaking(NormalTile& tile);
    /// Whether the carried tile `index` could land on the cell; `isNextBoardPiece` asks for the cell ahead of it.
    virtual bool IsLandableFor(const Ref<Match3BoardPiece>& cell, int index, bool isNextBoardPiece) const = 0;
    /// The carried tiles that are farther along the path than tile `index`.
    int GetNumberOfPushedTilesAheadOfTile(int index) const;
    /// A bomb of exactly that class that leaves a time bomb: a special tile to the jets, whatever its tags say.
    static bool IsTimeBombMaker(const NormalTile& tile);
    /// Stops the jet's growth at a barrier.
    void CheckIfTileIsBarrier(const NormalTile& tile) {
        if (IsBarrier(tile)) StopInBarrier();
    }
    void StopInBarrier() { hasHitBarrier = true; }
    /// Keeps tiles from falling into one of the five cells ahead until the blow ends; false for any other cell.
    bool BlockPiece(const Ref<Match3BoardPiece>& cell);
    /// Gives the tile back the flags it had when it was taken.
    void SetPushedTileToInitialState(NormalTile& tile);

    /// The carried tile on the cell, or the cell's own: the index among the carried, or −1 for the cell's own.
    struct Occupant {
        Ref<NormalTile> tile;
        int index = -1;
    };
    Occupant FindOccupant(const Match3BoardPiece& cell, int skippedIndex) const;
    /// The cell under a board-local point, by the board's bounds; none off the board.
    static Ref<Match3BoardPiece> GetHoveredBoardPiece(Vec3 position);
    static Ref<Match3BoardPiece> GetHoveredBoardPiece(const Match3Tile& tile) {
        return GetHoveredBoardPiece(tile.LocalPosition());
    }

    const std::vector<CarriedTile>& PushedTiles() const { return pushedTiles; }
    std::vector<CarriedTile>& PushedTiles() { return pushedTiles; }
    float PushLag() const { return pushLag; }
    bool HasHitBarrier() const { return hasHitBarrier; }
    const CellList& BlockedPieces() const { return blockedPieces; }

protected:
    /// Forgets the last blow; the start time is the feature's to set.
    void StartCarrying();
    /// Gives back every tile still carried, and the cells.
    void EndCarrying();
    virtual TilesInteractionTag PushedTag() const = 0;

    std::vector<CarriedTile> pushedTiles;
    float pushLag = 0;
    double expandWindStartTime = 0;
    bool hasHitBarrier = false;

private:
    void ReleaseBlockedPieces();

    CellList blockedPieces;
    std::vector<CellBlock> blocks;
};

/// Index of a carried tile, or −1.
int IndexOfCarried(const std::vector<CarriedTile>& tiles, const NormalTile& tile);

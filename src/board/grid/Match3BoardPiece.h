#pragma once

#include <array>

#include "board/grid/AbstractBoardPiece.h"
#include "board/grid/FallWatch.h"
#include "board/spawning/TileSpawnRule.h"
#include "engine/base/Graveyard.h"

/// A cell of the board, with its neighbours, the links that tiles fall along, and what may stop them.
class Match3BoardPiece : public AbstractBoardPiece {
public:
    static void Describe(TypeBuilder<Match3BoardPiece>& type);

    Event<NormalTile&> OnTileFinishedGravityEvent;
    virtual void RaiseTileFinishedGravityEvent(NormalTile& sender) { OnTileFinishedGravityEvent.Raise(sender); }

    /// While true, the board does not settle.
    virtual bool HasPendingAction() const { return false; }
    /// No tile can be swapped onto this cell, and the search for moves passes it by.
    virtual bool BlocksSwap() const { return false; }
    /// The player cannot move the tile on this cell.
    virtual bool PinsTile() const;
    /// A line, a blast or the hammer strikes the cell itself; one with a cover loses a layer of it.
    virtual void LoseLayer() {}
    /// Something that sweeps over the cell, such as rain, fire or a wave, clears what lies over it whatever its tile;
    /// a cell with nothing over it has nothing to clear.
    virtual void RemoveCover() {}
    virtual bool CanBeLink() const { return !IsEmpty() && !IsBorderPiece(); }

    void SetTile(Ref<NormalTile> newTile) override;
    void SetIsEmpty(bool value) override;
    void SetIsBorderPiece(bool value) override;

    /// The cell next door, hole or not; none off the board.
    const Ref<Match3BoardPiece>& GetNeighbor(LinkType type) const { return neighbors.at(static_cast<size_t>(type)); }
    void SetNeighbor(LinkType type, Ref<Match3BoardPiece> cell) {
        FallWatch::Disturb();
        neighbors.at(static_cast<size_t>(type)) = cell;
    }
    Ref<Match3BoardPiece> Top() const { return GetNeighbor(LinkType::Top); }
    Ref<Match3BoardPiece> TopRight() const { return GetNeighbor(LinkType::TopRight); }
    Ref<Match3BoardPiece> Right() const { return GetNeighbor(LinkType::Right); }
    Ref<Match3BoardPiece> BottomRight() const { return GetNeighbor(LinkType::BottomRight); }
    Ref<Match3BoardPiece> Bottom() const { return GetNeighbor(LinkType::Bottom); }
    Ref<Match3BoardPiece> BottomLeft() const { return GetNeighbor(LinkType::BottomLeft); }
    Ref<Match3BoardPiece> Left() const { return GetNeighbor(LinkType::Left); }
    Ref<Match3BoardPiece> TopLeft() const { return GetNeighbor(LinkType::TopLeft); }
    /// The neighbours that share an edge, clockwise from the top.
    CellList SideNeighbors() const;
    /// The tile that many cells away, if there is one.
    Ref<NormalTile> TileAt(LinkType direction, int distance = 1) const;

    /// Where a tile falls from or to: the neighbour unless it is a hole; top and bottom reach across open holes.
    const Ref<Match3BoardPiece>& GetLink(LinkType type) const { return links.at(static_cast<size_t>(type)); }
    void SetLink(LinkType type, Ref<Match3BoardPiece> cell) {
        FallWatch::Disturb();
        links.at(static_cast<size_t>(type)) = cell;
    }
    const Ref<Match3BoardPiece>& TopLink() const { return GetLink(LinkType::Top); }
    const Ref<Match3BoardPiece>& TopRightLink() const { return GetLink(LinkType::TopRight); }
    const Ref<Match3BoardPiece>& RightLink() const { return GetLink(LinkType::Right); }
    const Ref<Match3BoardPiece>& BottomRightLink() const { return GetLink(LinkType::BottomRight); }
    const Ref<Match3BoardPiece>& BottomLink() const { return GetLink(LinkType::Bottom); }
    const Ref<Match3BoardPiece>& BottomLeftLink() const { return GetLink(LinkType::BottomLeft); }
    const Ref<Match3BoardPiece>& LeftLink() const { return GetLink(LinkType::Left); }
    const Ref<Match3BoardPiece>& TopLeftLink() const { return GetLink(LinkType::TopLeft); }
    void CopyLinksTo(Match3BoardPiece& target) const {
        FallWatch::Disturb();
        target.links = links;
    }
    /// Asks the grid; with the filter, a cell that cannot be a link counts as none.
    Ref<Match3BoardPiece> GetLinkPiece(LinkType type, bool applyFilter) const;
    void UpdateNeighbors();
    void UpdateLinks();

    /// No tile falls into a blocked cell.
    bool IsBlocked() const { return isBlocked || IsBorderPiece() || !allowTileFalling || blockCount > 0; }
    /// A hole that tiles fall through; a cell that allows none is blocked.
    bool AllowsTileFalling() const { return allowTileFalling; }
    void SetAllowTileFalling(bool value) {
        FallWatch::Disturb();
        allowTileFalling = value;
    }
    /// Also marks the holes straight below.
    void SetIsBlocked(bool value);
    // Counts that span time are best taken with `CellBlock` and `CellLock`.
    int BlockCount() const { return blockCount; }
    void SetBlockCount(int value) {
        FallWatch::Disturb();
        blockCount = std::max(0, value);
    }
    /// No tile falls out of a locked cell.
    int LockCount() const { return lockCount; }
    void SetLockCount(int value) {
        FallWatch::Disturb();
        lockCount = std::max(0, value);
    }

    /// No tile can reach this empty cell from above, not even diagonally.
    bool IsOrphan() const { return isOrphan; }
    /// None can reach it from straight above.
    bool IsTemporaryOrphan() const { return isTemporaryOrphan; }
    /// Works the two out again, unless nothing that they follow from has changed since this cell last did.
    void UpdateOrphanState() {
        if (orphanInputsSeen != OrphanInputs()) WorkOutOrphanState();
    }

    bool IsTileSpawner() const { return isTileSpawner; }
    void SetIsTileSpawner(bool value);
    bool ContainsSpecialSpawnType() const;
    /// Has the cell marked if more than plain tiles can come in here.
    void CheckSpecialSpawnType();
    void ExecuteInitialSpawnRule();

    TileSpawnRule initialTileSpawnRule;
    /// Which of the conductor's immediate rules a spawner on this cell may serve.
    RuleEntries eligibleSpawnList;
    bool autoDetermineLinks = true;
    /// A colour island never spreads between cells that differ in this.
    int colorIslandIndex = 0;
    /// Cells that tiles leave for by other means than falling; they share this cell's colour island.
    CellList remoteOutlets;

    // Reservations that features make among themselves; the board does not read them.
    bool willHaveSpecialTile = false;
    bool markedTile = false;
    bool hasFrimble = false;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class OrphanPass;

    /// Moves whenever a cell's tile, spawner mark, links or blocks, a cell's orphan marks, or any object's life change.
    static std::uint64_t OrphanInputs() { return FallWatch::Version() + Graveyard::Ends() + temporaryOrphanChanges; }
    void WorkOutOrphanState();
    void LinkDownwards();
    void UpdateHoleLinks();
    void AdoptImmediateRule();

    std::array<Ref<Match3BoardPiece>, numLinkTypes> neighbors;
    std::array<Ref<Match3BoardPiece>, numLinkTypes> links;
    bool allowTileFalling = true;
    int lockCount = 0;
    int blockCount = 0;
    bool isBlocked = false;
    bool isOrphan = false;
    bool isTemporaryOrphan = false;
    bool isTileSpawner = false;
    std::uint64_t orphanInputsSeen = ~std::uint64_t{0};
    bool isInOrphanPass = false;
    static inline std::uint64_t temporaryOrphanChanges = 0;
};

/// A hole in the layout.
class EmptyBoardPiece : public Match3BoardPiece {};

/// A cell outside the playing area that stops every tile.
class BorderBoardPiece : public Match3BoardPiece {};

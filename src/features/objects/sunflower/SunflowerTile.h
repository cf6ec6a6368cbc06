#pragma once

#include "board/tiles/BrimoraNormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

class SunflowerTileRenderer;

/// A blocker that takes two hits, each match beside it counting as one, and at the third spins and clears the cells
/// around it and those two away in line, one tile after another, before it leaves.
class SunflowerTile : public BrimoraNormalTile {
public:
    /// A cell of the spin, and whether tiles fell into it before.
    struct CachedPiece {
        bool tileFallingState = false;
        Ref<Match3BoardPiece> piece;
    };

    static void Describe(TypeBuilder<SunflowerTile>& type);

    /// Hits taken before the spin.
    static inline int MAX_HITS = 2;

    int currentHit() const { return _currentHit; }
    void SetCurrentHit(int value);
    bool IsDestroyingNeighbors() const { return isDestroyingNeighbors; }
    /// Rows and columns past 7 are never taken, whatever the board's size.
    static bool IsOnBoard(int coord) { return coord >= 0 && coord <= 7; }
    void AddExtraTiles(CellList& pieces, int row, int col) const;

    void InitComponent() override;
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    /// Lines and blasts hit it, with no ice.
    bool Freeze() override { return !IsDestroying(); }

protected:
    void OnDestroy() override;

private:
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);
    Routine DestroyNeighbors();
    void RestoreTileFalling();

    bool isDestroyingNeighbors = false;
    Ref<SunflowerTileRenderer> sunflowerRenderer;
    Ref<NeighbourMatchesListener> neighbourListener;
    bool mustDestroy = false;
    int _currentHit = 0;
    /// The cells that the spin keeps tiles from falling into, until it ends or the sunflower is removed.
    std::vector<CachedPiece> cachedPieces;
};

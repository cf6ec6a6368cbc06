#pragma once

#include "board/grid/BoardCoord.h"

/// What a family may ask of another family's tiles: each tile that answers derives from the interface, and the one
/// that asks finds it through `AnswersOf` in TileKinds.h, by the tile's kind.

/// A tile that goes by its hit points rather than by a destroy, which those that carry, crush or replace it read and
/// set.
class HitPoints {
public:
    virtual int HP() const = 0;
    virtual void SetHP(int value) = 0;
    virtual int MaxHP() const = 0;

protected:
    ~HitPoints() = default;
};

/// A tile that lies in layers, which those that throw snow or blast it add to.
class TileLayers {
public:
    virtual int NumLayers() const = 0;
    virtual void SetNumLayers(int value) = 0;
    /// Melts all layers but the last at once, each counting for the goal.
    virtual void ChocoDestroy() = 0;
    /// Shows a layer growing, for one laid on from outside.
    virtual void RaiseOnSnowTileLayerBeginGrow() = 0;

protected:
    ~TileLayers() = default;
};

/// A tile that grows where it stands and bursts when it is full.
class GrowingTile {
public:
    virtual int currentSize() const = 0;
    virtual void Explode() = 0;

protected:
    ~GrowingTile() = default;
};

/// A tile that a sweep sets off across the sweep's own way, as a pusher's jet or a wave's boat.
class SweptTile {
public:
    virtual void SetOffAcross(int orthogonalDirection, BoardCoord effectOrigin) = 0;

protected:
    ~SweptTile() = default;
};

/// A tile that, set off, aims at what is in its way unless it is told to go its own way.
class AimingTile {
public:
    virtual void StopAimingAtBlockers() = 0;

protected:
    ~AimingTile() = default;
};

/// A tile that takes the direction of the match it makes from the sweep that hits it.
class MatchAlongTile {
public:
    /// `sameColumn`: the sweep came from the tile's own column.
    virtual void MatchAcrossSweep(bool sameColumn) = 0;

protected:
    ~MatchAlongTile() = default;
};

/// A tile that can be taken off the board whole, once it is free to go.
class RemovableTile {
public:
    virtual void TotalDestroy() = 0;

protected:
    ~RemovableTile() = default;
};

/// A tile that spreads onto the cells beside it, and keeps its own gravity while it does.
class SpreadingTile {
public:
    virtual bool IsSpreading() const = 0;
    virtual void StopSpreading() = 0;

protected:
    ~SpreadingTile() = default;
};

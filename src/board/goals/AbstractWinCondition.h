#pragma once

#include "board/tiles/NormalTile.h"

/// One goal of a level.
class AbstractWinCondition : public Component {
public:
    /// The goal reports that it is met.
    Event<> OnWinChecked;

    virtual bool Check() = 0;
    /// A paused goal counts but does not report.
    virtual void Pause(bool pause) { paused = pause; }
    bool IsPaused() const { return paused; }

    /// The colours that the level must have in play for this goal's sake.
    virtual std::vector<TileColorType> RequiredColors() const { return {}; }
    /// Counts the tile, if the goal counts tiles and this is one of them.
    virtual void UpdateTileDestroyPairs(NormalTile& /*tile*/) {}

private:
    bool paused = true;
};

#pragma once

#include "features/kit/WinDestroyTilesFrost.h"

/// The goal of clearing the frost, that which the blizzard brings included.
class WinDestroyTilesBlizzard : public WinDestroyTilesFrost {
public:
    std::string GetLoseReason() const override;
    std::string GetObjectiveString() const override;
    std::string GetLevelType(const AbstractLoseCondition&) const override { return "Blizzard"; }

protected:
    bool CountsLayersAddedInPlay() const override { return true; }
};

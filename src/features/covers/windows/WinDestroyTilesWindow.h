#pragma once

#include "features/kit/WinDestroyTilesFrost.h"

/// The goal of clearing the frost, that which broken windows add included.
class WinDestroyTilesWindow : public WinDestroyTilesFrost {
public:
    std::string GetLoseReason() const override;
    std::string GetObjectiveString() const override;
    std::string GetLevelType(const AbstractLoseCondition&) const override { return "Window"; }

protected:
    bool CountsLayersAddedInPlay() const override { return true; }
};

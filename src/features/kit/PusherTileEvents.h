#pragma once

#include "engine/base/Event.h"

class PusherTile;

/// The pusher's events that other families answer, which it holds through this base.
class PusherTileEvents {
public:
    /// As a hit makes the pusher push, once its direction is chosen and before the jet starts.
    static inline Event<PusherTile&> OnPusherTileHit;

protected:
    ~PusherTileEvents() = default;
};

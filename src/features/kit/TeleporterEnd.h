#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

class NormalTile;
class TeleporterBehaviour;

/// What the other families know of a teleporter: its events, and that an entry can send on what stands on its cell.
class TeleporterEnd {
public:
    /// With the entry, the exit and the tile, which may have been destroyed by the end of its trip.
    using TeleporterDelegate = Event<TeleporterBehaviour&, TeleporterBehaviour&, Ref<NormalTile>>;

    // Each before the entry's own event.
    static inline TeleporterDelegate OnGlobalTeleportStarted;
    static inline TeleporterDelegate OnGlobalTeleportFinished;

    virtual bool IsEntrance() const = 0;
    /// An entry sends its cell's tile to the first exit that can take it; answers whether one could.
    virtual bool SendOn() = 0;

protected:
    ~TeleporterEnd() = default;
};

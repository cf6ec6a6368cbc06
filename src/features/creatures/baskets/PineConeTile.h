#pragma once

#include "features/kit/DropTile.h"

/// A pine cone that falls with the gems; a basket below catches it, and an exit lets it go for nothing.
class PineConeTile : public DropTile {
public:
    static inline Event<PineConeTile&> OnPineConeTileCreated;
    /// However it goes: caught, let out or destroyed.
    static inline Event<PineConeTile&> OnPineConeTileDestroyed;
    static inline Event<PineConeTile&> OnPineConeTileCollected;

    void InitComponent() override;
    /// A basket has caught it.
    void Collect();
    /// Let out by an exit, it scores nothing.
    Routine Drop(bool executeTween) override;
    bool CountsAsAnyColor() const override { return true; }

protected:
    void OnDestroy() override;
};

/// Marks the cone's look; it has no behaviour of its own.
class PineConeTileRenderer : public Component {};

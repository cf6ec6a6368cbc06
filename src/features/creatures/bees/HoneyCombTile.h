#pragma once

#include "features/kit/BlockerTile.h"

/// A honeycomb: a blocker that answers every hit and every match beside it, and is never worn away.
class HoneyCombTile : public BlockerTile {
public:
    static inline Event<HoneyCombTile&> OnHoneyCombHit;

    bool PreDestroy() override;
    bool Freeze() override { return true; }
};

/// Marks the honeycomb's look; it has no behaviour of its own.
class HoneyCombRenderer : public Component {};

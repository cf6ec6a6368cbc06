#pragma once

#include "features/kit/ObjectiveFlyer.h"

class FruitTreeTile;

/// Carries a shaken-off apple to the objectives.
class FruitTreeFlyToObjective : public ObjectiveFlyer {
public:
    /// As an apple arrives; it names no tree.
    static inline Event<FruitTreeTile*> OnAppleReachedObjective;

    Routine FlyFruitTileToObjective();
    void RaiseOnFruitReachedObjective() { OnAppleReachedObjective.Raise(nullptr); }

protected:
    Routine Fly() override { return FlyFruitTileToObjective(); }
};

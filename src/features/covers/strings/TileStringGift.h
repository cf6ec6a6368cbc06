#pragma once

#include "board/goals/FlyToObjectiveBehavior.h"
#include "board/tiles/NormalTile.h"

class Material;

/// A gift that a string gives up: it pops out on its cell, bounces, and flies to the goal.
class TileStringGift : public NormalTile {
public:
    static void Describe(TypeBuilder<TileStringGift>& type);

    /// As it begins to appear.
    static inline Event<TileStringGift&> OnTileStringGiftCreated;

    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    /// Nothing but its own flight takes it off the board.
    bool PreDestroy() override { return false; }
    bool Freeze() override { return false; }
    /// It holds the turn open from its start until it has flown.
    bool HoldsSettle() const override { return true; }

    Vec3 objectiveLocation = FlyToObjectiveBehavior::objectivesPlace;
    float flyToObjectiveSpeed = 1;
    std::vector<AssetRef<Material>> modelMaterials;
    int modelMaterialIndex = 0;

protected:
    void OnStart() override;

private:
    Routine Appear();

    Vec3 cachedScale{1};
    float cellFreedAfter = 0.4f;
};

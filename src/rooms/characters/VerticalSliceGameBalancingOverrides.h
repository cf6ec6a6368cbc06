#pragma once

#include "core/singletons/SingletonBehaviour.h"

/// Holds a designer's trial changes to each room's balance; the game itself does not apply them.
class VerticalSliceGameBalancingOverrides : public SingletonBehaviour<VerticalSliceGameBalancingOverrides> {
public:
    struct RoomOverrides {
        static void Describe(TypeBuilder<RoomOverrides>& type);

        int reorderValue = 0;
        float itemBeautyMultipliers = 0;
        float itemCostMultipliers = 0;
    };

    static void Describe(TypeBuilder<VerticalSliceGameBalancingOverrides>& type);

private:
    std::vector<RoomOverrides> roomOverrides;
};

/*
 * Registers the balance entries with the type system, so that the private list and the three
 * numbers in each entry can be reached by field name; it applies none of them.
 */
#include "rooms/characters/VerticalSliceGameBalancingOverrides.h"

REGISTER_TYPE(VerticalSliceGameBalancingOverrides, Component);

void VerticalSliceGameBalancingOverrides::RoomOverrides::Describe(TypeBuilder<RoomOverrides>& type) {
    type.Field("reorderValue", &RoomOverrides::reorderValue)
        .Field("itemBeautyMultipliers", &RoomOverrides::itemBeautyMultipliers)
        .Field("itemCostMultipliers", &RoomOverrides::itemCostMultipliers);
}

void VerticalSliceGameBalancingOverrides::Describe(TypeBuilder<VerticalSliceGameBalancingOverrides>& type) {
    type.Field("roomOverrides", &VerticalSliceGameBalancingOverrides::roomOverrides);
}

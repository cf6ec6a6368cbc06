/*
 * Describes a list of groups to the type system, each holding one move and the objects it is for.
 * The group type describes its own fields, apart from the component's list.
 */
#include "ui/layout/DeviceUIAdjustmentOLD.h"

#include "engine/Engine.h"

REGISTER_TYPE(DeviceUIAdjustmentOLD, Component);

void DeviceUIAdjustmentOLD::ElementGroupAdjustment::Describe(TypeBuilder<ElementGroupAdjustment>& type) {
    type.Field("adjustment", &ElementGroupAdjustment::adjustment);
    type.Field("simulateInEditor", &ElementGroupAdjustment::simulateInEditor);
    type.Field("uiElementsToMove", &ElementGroupAdjustment::uiElementsToMove);
}

void DeviceUIAdjustmentOLD::Describe(TypeBuilder<DeviceUIAdjustmentOLD>& type) {
    type.Field("adjustmentGroups", &DeviceUIAdjustmentOLD::adjustmentGroups);
}

#include "ui/layout/DeviceAdjustment.h"

#include "engine/Engine.h"

REGISTER_TYPE(DeviceAdjustment, Component);
REGISTER_TYPE(DeviceUIAdjustment, DeviceAdjustment);
REGISTER_TYPE(DeviceUIAnchorAdjustment, DeviceUIAdjustment);
REGISTER_TYPE(DeviceUITransformAdjustment, DeviceUIAdjustment);
REGISTER_TYPE(DeviceUICameraAdjustment, DeviceAdjustment);
REGISTER_TYPE(DeviceUIImageAdjustment, DeviceAdjustment);
REGISTER_TYPE(DeviceUIAdjustmentOLD, Component);

void DeviceAdjustment::Describe(TypeBuilder<DeviceAdjustment>& type) {
    type.Field("simulateInEditor", &DeviceAdjustment::simulateInEditor);
}

void DeviceUIAdjustment::Describe(TypeBuilder<DeviceUIAdjustment>& type) {
    type.Field("positionAdjustment", &DeviceUIAdjustment::positionAdjustment);
    type.Field("isOffset", &DeviceUIAdjustment::isOffset);
    type.Field("uniformScale", &DeviceUIAdjustment::uniformScale);
    type.Field("alwaysUpdate", &DeviceUIAdjustment::alwaysUpdate);
}

void DeviceUIAdjustment::OnLateFrame() {
    if (alwaysUpdate) RunAdjustments();
}

void DeviceUIAnchorAdjustment::Describe(TypeBuilder<DeviceUIAnchorAdjustment>& type) {
    type.Field("rect", &DeviceUIAnchorAdjustment::rect);
}

void DeviceUIAnchorAdjustment::OnStart() {
    if (!rect) rect = GetComponent<Widget>();
    RunAdjustments();
    UpdateScales();
}

void DeviceUITransformAdjustment::Describe(TypeBuilder<DeviceUITransformAdjustment>& type) {
    type.Field("uiElementToMove", &DeviceUITransformAdjustment::uiElementToMove);
}

void DeviceUITransformAdjustment::OnStart() {
    if (!uiElementToMove) uiElementToMove = Object();
    RunAdjustments();
    UpdateScales();
}

void DeviceUICameraAdjustment::Describe(TypeBuilder<DeviceUICameraAdjustment>& type) {
    type.Field("cameraWidthScale", &DeviceUICameraAdjustment::cameraWidthScale);
    type.Field("cameraHeightScale", &DeviceUICameraAdjustment::cameraHeightScale);
    type.Field("orthoCameraSize", &DeviceUICameraAdjustment::orthoCameraSize);
}

void DeviceUICameraAdjustment::OnStart() {
    cameraComp = GetComponent<Camera>();
    RunAdjustments();
}

void DeviceUIImageAdjustment::Describe(TypeBuilder<DeviceUIImageAdjustment>& type) {
    type.Field("newWidgetSize", &DeviceUIImageAdjustment::newWidgetSize);
}

void DeviceUIAdjustmentOLD::ElementGroupAdjustment::Describe(TypeBuilder<ElementGroupAdjustment>& type) {
    type.Field("adjustment", &ElementGroupAdjustment::adjustment);
    type.Field("simulateInEditor", &ElementGroupAdjustment::simulateInEditor);
    type.Field("uiElementsToMove", &ElementGroupAdjustment::uiElementsToMove);
}

void DeviceUIAdjustmentOLD::Describe(TypeBuilder<DeviceUIAdjustmentOLD>& type) {
    type.Field("adjustmentGroups", &DeviceUIAdjustmentOLD::adjustmentGroups);
}

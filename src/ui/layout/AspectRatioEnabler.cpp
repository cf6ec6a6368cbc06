/*
 * Compares the screen's shape with the wanted one once, on start, and destroys the object if they
 * differ.
 */
#include "ui/layout/AspectRatioEnabler.h"

#include "core/visual/camera/CameraHelper.h"
#include "engine/Engine.h"

REGISTER_TYPE(AspectRatioEnabler, Component);

void AspectRatioEnabler::Describe(TypeBuilder<AspectRatioEnabler>& type) {
    type.Field("is4_3", &AspectRatioEnabler::is4_3);
}

void AspectRatioEnabler::OnStart() {
    if (is4_3 != CameraHelper::IsAspectRatio4_3()) Object().Destroy();
}

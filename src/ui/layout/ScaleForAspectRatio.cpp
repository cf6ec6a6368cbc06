/*
 * Applies up to three independent changes once, at start, and leaves the object as it is on
 * screens of another shape.
 */
#include "ui/layout/ScaleForAspectRatio.h"

#include "core/visual/camera/CameraHelper.h"
#include "engine/Engine.h"

REGISTER_TYPE(ScaleForAspectRatio, Component);

void ScaleForAspectRatio::Describe(TypeBuilder<ScaleForAspectRatio>& type) {
    type.Field("changeScale", &ScaleForAspectRatio::changeScale);
    type.Field("newScale", &ScaleForAspectRatio::newScale);
    type.Field("changePosition", &ScaleForAspectRatio::changePosition);
    type.Field("newLocalPosition", &ScaleForAspectRatio::newLocalPosition);
    type.Field("changeFieldOfView", &ScaleForAspectRatio::changeFieldOfView);
    type.Field("fieldOfView", &ScaleForAspectRatio::fieldOfView);
}

void ScaleForAspectRatio::OnStart() {
    if (!CameraHelper::IsAspectRatio4_3()) return;
    // Depth is fixed rather than kept: z becomes 1 in the scale here and 0 in the position below.
    if (changeScale) Object().SetLocalScale({newScale, newScale, 1});
    if (changePosition) Object().SetLocalPosition({newLocalPosition, 0});
    const Ref<Camera> camera = GetComponent<Camera>();
    // The camera is optional, so the component also works on plain objects.
    if (changeFieldOfView && camera) camera->fieldOfView = static_cast<float>(fieldOfView);
}

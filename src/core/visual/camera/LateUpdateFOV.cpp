/*
 * Looks up its own camera and the parent's once at the start, then copies the field of view in
 * each late frame if both were found.
 */
#include "core/visual/camera/LateUpdateFOV.h"

#include "engine/Engine.h"

REGISTER_TYPE(LateUpdateFOV, Component);

void LateUpdateFOV::OnStart() {
    if (Object().Parent()) parentCamera = Object().Parent()->GetComponent<Camera>();
    camera = GetComponent<Camera>();
}

void LateUpdateFOV::OnLateFrame() {
    if (parentCamera && camera) camera->fieldOfView = parentCamera->fieldOfView;
}

/*
 * On start, gives its canvas the camera that UICamera took on waking, at plane distance zero.
 */
#include "ui/SetUICamera.h"

#include "engine/Engine.h"
#include "engine/widgets/Canvas.h"
#include "ui/UICamera.h"

REGISTER_TYPE(SetUICamera, Component);

void SetUICamera::OnStart() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    canvas->SetCamera(UICamera::Camera());
    canvas->SetPlaneDistance(0);
}

/*
 * Switches the camera between its views and tells the zoom to snap back; either component may be
 * absent.
 */
#include "rooms/camera/CameraButton.h"

#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "rooms/camera/SplineController.h"
#include "rooms/camera/ZoomOnPoint.h"

REGISTER_TYPE(CameraButton, Component);

void CameraButton::Describe(TypeBuilder<CameraButton>& type) { type.Method("OnClick", &CameraButton::OnClick); }

void CameraButton::OnClick() {
    if (const Ref<SplineController> views = FindComponent<SplineController>()) {
        // The sound is picked before the switch, while `IsTopView` still describes the view being
        // left.
        Sound::Post(views->IsTopView() ? "camera_down_sfx" : "camera_up_sfx");
        views->SwitchViews();
    }
    if (const Ref<ZoomOnPoint> zoomer = FindComponent<ZoomOnPoint>()) zoomer->snapBack = true;
}

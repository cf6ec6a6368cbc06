/*
 * Holds the width of the view steady by changing its height: the vertical field of view of a
 * perspective camera, or the size of an orthographic one. OnWake records the camera's first size
 * and pose, and UpdateCameraFOV works from those records and not from the current values, so
 * repeated calls do not add up. Each update takes the settings of the present orientation and
 * applies the pose, then the viewport, then the size.
 */
#include "ui/layout/HorizontalFOVCamera.h"

#include "engine/Engine.h"

REGISTER_TYPE(HorizontalFOVCamera, Component);

namespace {

// Caps the aspect used for the orthographic size and the viewport. On a screen of 2.0 with a
// reference of 1.333, the orthographic factor is 1.333 / 1.6, about 0.83.
constexpr float widestAspect = 1.6f;

}  // namespace

void HorizontalFOVCamera::Describe(TypeBuilder<HorizontalFOVCamera>& type) {
    using Self = HorizontalFOVCamera;
    type.Field("referenceAspectRatio", &Self::referenceAspectRatio);

    type.Field("deactivateOnLandscape", &Self::landscape, &Orientation::deactivate);
    type.Field("keepFOVLandscape", &Self::landscape, &Orientation::keepFOV);
    type.Field("overrideFOVLandscape", &Self::landscape, &Orientation::overrideFOV);
    type.Field("specificTransformLandscape", &Self::landscape, &Orientation::specificTransform);
    type.Field("posOffsetLandscape", &Self::landscape, &Orientation::posOffset);
    type.Field("scalePercentLandscape", &Self::landscape, &Orientation::scalePercent);
    type.Field("landscapeNormalizedViewPort", &Self::landscape, &Orientation::normalizedViewPort);

    type.Field("deactivateOnPortrait", &Self::portrait, &Orientation::deactivate);
    type.Field("keepFOVPortrait", &Self::portrait, &Orientation::keepFOV);
    type.Field("overrideFOVPortrait", &Self::portrait, &Orientation::overrideFOV);
    type.Field("specificTransformPortrait", &Self::portrait, &Orientation::specificTransform);
    type.Field("posOffsetPortrait", &Self::portrait, &Orientation::posOffset);
    type.Field("scalePercentPortrait", &Self::portrait, &Orientation::scalePercent);
    type.Field("portraitNormalizedViewPort", &Self::portrait, &Orientation::normalizedViewPort);
}

float HorizontalFOVCamera::InitialFOV() const {
    return Current().overrideFOV != 0 ? Current().overrideFOV : initialFOV;
}

float HorizontalFOVCamera::GetNewFOV(float oldFOV) const {
    if (Current().keepFOV) return oldFOV;
    // Half the width of the view at distance 1. With 60 degrees and a reference of 1.333 it is
    // 0.77; on a screen of 0.75 the half height becomes 1.03, which gives about 91.5 degrees.
    const float halfWidth = referenceAspectRatio * std::tan(oldFOV * degreesToRadians / 2);
    return 2 * std::atan(halfWidth / Screen::Aspect()) * radiansToDegrees;
}

void HorizontalFOVCamera::UpdateCameraFOV() {
    const Orientation& settings = Current();
    const float aspect = std::min(Screen::Aspect(), widestAspect);
    ApplyPose();
    ApplyViewport(aspect);
    if (camera->orthographic) {
        // The size sets the height, so a narrower screen needs more of it: 1.333 / 0.75 is about
        // 1.78 times the first size.
        const float factor = settings.deactivate ? 1 : referenceAspectRatio / aspect * settings.scalePercent;
        camera->orthographicSize = initialOrtoSize * factor;
    } else if (settings.deactivate || Approximately(aspect, referenceAspectRatio)) {
        camera->fieldOfView = InitialFOV();
    } else {
        camera->fieldOfView = GetNewFOV(InitialFOV()) * settings.scalePercent;
    }
}

// A square screen counts as landscape.
bool HorizontalFOVCamera::IsPortrait() { return Screen::Width() < Screen::Height(); }

void HorizontalFOVCamera::OnWake() {
    camera = GetComponent<Camera>();
    if (camera->orthographic) {
        initialOrtoSize = camera->orthographicSize;
    } else {
        initialFOV = camera->fieldOfView;
    }
    initialPos = Object().LocalPosition();
    initialRotation = Object().LocalRotation();
    initialScale = Object().LocalScale();
    // When the present orientation is deactivated, as portrait is by default, the camera stays
    // untouched until UpdateCameraFOV is called from elsewhere.
    if (!Current().deactivate) UpdateCameraFOV();
}

void HorizontalFOVCamera::ApplyPose() const {
    if (const Ref<SceneObject>& pose = Current().specificTransform) {
        Object().SetPosition(pose->Position());
        Object().SetRotation(pose->Rotation());
        Object().SetLocalScale(pose->LocalScale());
    } else {
        // Starting from the recorded pose also undoes a specific transform that the other
        // orientation had applied.
        Object().SetLocalPosition(initialPos + Current().posOffset);
        Object().SetLocalRotation(initialRotation);
        Object().SetLocalScale(initialScale);
    }
}

void HorizontalFOVCamera::ApplyViewport(float aspect) const {
    Rect viewport = Current().normalizedViewPort;
    if (viewport == Rect{0, 0, 1, 1}) return;
    if (!IsPortrait()) viewport.width *= aspect / referenceAspectRatio;
    camera->viewport = viewport;
    camera->ResetAspect();
}

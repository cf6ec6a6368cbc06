/*
 * Zooms by changing the camera's field of view, and moves the camera along with it: towards the
 * pinched point on the way in, back to its starting place on the way out. `SetFieldOfView` adds
 * each change to `deltaFOV`, and one of the two `ZoomCameraTo` methods then uses it up as a share
 * of the way. With no pinch going on, `OnFrame` eases an overstretched angle back into its range.
 * A requested snap-back comes before a view change, and both come before that spring.
 */
#include "rooms/camera/ZoomOnPoint.h"

#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "rooms/camera/InputHelper.h"

REGISTER_TYPE(ZoomOnPoint, Component);

namespace {

constexpr float targetRayLength = 200;
/// The snap-back slows down as it nears its goal, so this close to it it takes the rest in one step.
constexpr float arrivalDegrees = 0.02f;

}  // namespace

void ZoomOnPoint::Describe(TypeBuilder<ZoomOnPoint>& type) {
    type.Field("zoomFOVLimit", &ZoomOnPoint::zoomFOVLimit)
        .Field("desiredInitialFOV", &ZoomOnPoint::desiredInitialFOV)
        .Field("scaleCameraFOVByAspect", &ZoomOnPoint::scaleCameraFOVByAspect)
        .Field("widestScaledAspect", &ZoomOnPoint::widestScaledAspect)
        .Field("enableElasticZoom", &ZoomOnPoint::enableElasticZoom)
        .Field("zoomSpeed", &ZoomOnPoint::zoomSpeed)
        .Field("snapSpeed", &ZoomOnPoint::snapSpeed)
        .Field("elasticBoundary", &ZoomOnPoint::elasticBoundary)
        .Field("introducePlayerPosition", &ZoomOnPoint::introducePlayerPosition)
        .Field("introducePlayerFOV", &ZoomOnPoint::introducePlayerFOV);
}

void ZoomOnPoint::OnWake() {
    camera = GetComponent<Camera>();
    // Wider screens get a smaller angle, up to the cap: a desired 90 at an aspect of 1.5 becomes
    // 60. `initialFOV` is read after the scaling, because the zoom is measured from the angle in
    // use.
    const float aspect = std::min(camera->Aspect(), widestScaledAspect);
    if (scaleCameraFOVByAspect) camera->fieldOfView = desiredInitialFOV / aspect;
    initialFOV = camera->fieldOfView;
    scaledFOVLimit = zoomFOVLimit / aspect;
    zoomRange = initialFOV - GetZoomLimit();
    InitViewAngle();

    if (const Ref<Recognizer> pinches = GetComponent<Recognizer>()) {
        pinches->OnGesture.Subscribe(this, &ZoomOnPoint::OnPinch);
    }
}

// The camera must be at rest in its view, as this becomes the place that zooming out returns to. A
// change still pending belongs to the old place and is dropped.
void ZoomOnPoint::InitViewAngle() {
    initialPosition = Object().Position();
    deltaFOV = 0;
}

float ZoomOnPoint::GetZoomPercent() const {
    // From 60 degrees with a range of 30, an angle of 45 is 0.5. While stretched past its limits
    // the result can leave 0 to 1.
    return zoomRange == 0 ? 0 : (initialFOV - camera->fieldOfView) / zoomRange;
}

void ZoomOnPoint::OnPinch(const Gesture& pinch) {
    if (isChangingViews || InputHelper::Instance()->IsInputIntercepted()) {
        Log::Info("OnPinch: Cannot process pinch as we're changing views or input is blocked!");
        return;
    }
    // The target is chosen once and kept for the whole pinch, so the camera does not swerve as the
    // fingers drift.
    if (!isLookingAtSomething) PickTarget(pinch.position);
    isPinching = true;
    GameManager::Instance()->isPinching = true;

    const float stretch = 1 + elasticBoundary;
    const float wanted = camera->fieldOfView - zoomSpeed * pinch.delta * Time::Delta();
    // With an `elasticBoundary` of 0.05, limits of 30 and 60 let the fingers stretch the angle
    // from about 28.6 to 63.
    SetFieldOfView(Clamp(wanted, GetZoomLimit() / stretch, initialFOV * stretch));
    if (deltaFOV < 0) {
        ZoomCameraToTarget();
    } else if (deltaFOV > 0) {
        ZoomCameraToStart();
    }
}

void ZoomOnPoint::PickTarget(Vec2 screenPoint) {
    const auto hit = Physics::Raycast(camera->RayThroughScreen(screenPoint), targetRayLength);
    // On a miss the flag stays unset, so the next pinch event tries again.
    if (!hit) return;
    // Moved into the plane through the camera, so that zooming slides it sideways and never
    // forward into the room.
    zoomTarget = hit->point - Project(hit->point - Object().Position(), Object().Forward());
    isLookingAtSomething = true;
}

void ZoomOnPoint::OnFrame() {
    // Left Shift keeps a pinch alive without two fingers on the screen.
    if (isPinching && Input::TouchCount() <= 1 && !Input::KeyHeld(Key::LeftShift)) {
        isPinching = false;
        isLookingAtSomething = false;
    }
    if (snapBack) {
        StepSnapBack();
    } else if (isChangingViews) {
        StepViewChange();
    } else if (enableElasticZoom && !isPinching) {
        StepSpring();
    }
}

void ZoomOnPoint::StepSnapBack() {
    viewChangeTimer = std::min(viewChangeTimer, 0.0f);
    // A pinch pauses the snap-back, which goes on when the fingers have let go.
    if (isPinching) return;

    if (camera->fieldOfView < initialFOV) {
        const float eased = Lerp(camera->fieldOfView, initialFOV, snapSpeed * Time::Delta());
        // From 50 towards 60, a `snapSpeed` times frame time of 0.1 gives 51, and the camera
        // covers the same tenth of its way back. The final step covers all of the rest, so angle
        // and place arrive together.
        SetFieldOfView(initialFOV - eased < arrivalDegrees ? initialFOV : eased);
        ZoomCameraToStart();
        return;
    }
    isLookingAtSomething = false;
    // While the camera flies to another view, the place to return to is not known yet.
    snapBack = isChangingViews;
}

void ZoomOnPoint::StepViewChange() {
    viewChangeTimer -= Time::Delta();
    if (viewChangeTimer > 0) return;
    Log::Info("Timed out of view change.");
    // Only the flag is cleared; the starting place is taken anew by a flight that ends normally.
    isChangingViews = false;
}

void ZoomOnPoint::StepSpring() {
    const float allowed = Clamp(camera->fieldOfView, GetZoomLimit(), initialFOV);
    if (allowed == camera->fieldOfView) return;

    // Covers a share of the excess each frame: at 28 with a limit of 30, a share of 0.1 leads to
    // 28.2.
    SetFieldOfView(Lerp(camera->fieldOfView, allowed, snapSpeed * Time::Delta()));
    if (deltaFOV > 0) {
        ZoomCameraToTarget();
    } else if (deltaFOV < 0) {
        ZoomCameraToStart();
    }
}

void ZoomOnPoint::FirstTimePlayerIntroduce() {
    // Jumps at once to the set x and y, and keeps the camera's own z.
    Object().SetPosition({introducePlayerPosition.x, introducePlayerPosition.y, Object().Position().z});
    deltaFOV = camera->fieldOfView - introducePlayerFOV;
    camera->fieldOfView = introducePlayerFOV;
}

void ZoomOnPoint::SetFieldOfView(float degrees) {
    deltaFOV += degrees - camera->fieldOfView;
    camera->fieldOfView = degrees;
}

// Each of the two covers the share of the way that the pending change is of the angle that was left.

void ZoomOnPoint::ZoomCameraToTarget() {
    const float change = std::exchange(deltaFOV, 0);
    // Subtracting the change restores the angle from before it: from 60 to 54 the share is 6 of
    // 60, a tenth of the way.
    ZoomCameraToPosition(zoomTarget, std::abs(change) / (camera->fieldOfView - change));
}

void ZoomOnPoint::ZoomCameraToStart() {
    const float change = std::exchange(deltaFOV, 0);
    // From 40 to 45 with an initial 60, 5 of the remaining 20 degrees are covered, so a quarter of
    // the way back.
    ZoomCameraToPosition(initialPosition, std::abs(change) / (initialFOV - (camera->fieldOfView - change)));
}

void ZoomOnPoint::ZoomCameraToPosition(Vec3 position, float fraction) {
    // With no change and no angle left the share is 0 divided by 0; the camera then stays put and
    // no event is raised.
    if (glm::any(glm::isnan(position)) || std::isnan(fraction)) return;
    Object().SetPosition(Lerp(Object().Position(), position, fraction));
    CameraPositionChanged.Raise();
}

#pragma once

#include "engine/input/Recognizer.h"
#include "engine/render/Camera.h"

/// Turns a pinch into a narrower view, and slides the camera beside it towards whatever lies between the fingers.
class ZoomOnPoint : public Component {
public:
    static void Describe(TypeBuilder<ZoomOnPoint>& type);

    void OnPinch(const Gesture& pinch);
    /// Makes the camera's present place the one that zooming out returns to.
    void InitViewAngle();
    /// Frames the spot on which a room's character first appears.
    void FirstTimePlayerIntroduce();

    bool IsPinching() const { return isPinching; }
    float ScaledFOVLimit() const { return scaledFOVLimit; }
    float GetZoomLimit() const { return scaleCameraFOVByAspect ? scaledFOVLimit : zoomFOVLimit; }
    /// 1 when not zoomed, and less the closer the view.
    float GetFOVPercent() const { return camera->fieldOfView / initialFOV; }
    /// 0 when not zoomed, and 1 at the limit.
    float GetZoomPercent() const;

    Event<> CameraPositionChanged;
    /// Pinches are refused until this is cleared, or `viewChangeTimer` has run out.
    bool isChangingViews = false;
    float viewChangeTimer = 0;
    /// Set to have it zoom all the way out; it clears itself on arrival.
    bool snapBack = false;

private:
    void OnWake() override;
    void OnFrame() override;

    void PickTarget(Vec2 screenPoint);
    void StepSnapBack();
    void StepViewChange();
    void StepSpring();
    void SetFieldOfView(float degrees);
    void ZoomCameraToTarget();
    void ZoomCameraToStart();
    void ZoomCameraToPosition(Vec3 position, float fraction);

    float zoomFOVLimit = 12;
    float desiredInitialFOV = 40;
    /// Divides both angles by the screen's aspect, so that every screen shows the same width of the room.
    bool scaleCameraFOVByAspect = true;
    /// A screen wider than this shows more at the sides, rather than less of the floor.
    float widestScaledAspect = 100;
    bool enableElasticZoom = true;
    float zoomSpeed = 1.5f;
    float snapSpeed = 10;
    float elasticBoundary = 0.05f;
    Vec3 introducePlayerPosition{30, 9, -15};
    float introducePlayerFOV = 25;

    Ref<Camera> camera;
    float initialFOV = 0;
    float scaledFOVLimit = 0;
    float zoomRange = 0;
    Vec3 initialPosition{0};
    Vec3 zoomTarget{0};
    /// The change of view that the camera has not yet moved for.
    float deltaFOV = 0;
    bool isPinching = false;
    bool isLookingAtSomething = false;
};

#pragma once

#include "engine/render/Camera.h"

/// Keeps the camera beside it as wide in view as it is on the screen shape that its scene was composed for.
class HorizontalFOVCamera : public Component {
public:
    static void Describe(TypeBuilder<HorizontalFOVCamera>& type);

    float InitialFOV() const;
    float InitialOrtoSize() const { return initialOrtoSize; }
    /// The vertical field of view that is as wide on this screen as `oldFOV` is at the reference shape.
    float GetNewFOV(float oldFOV) const;
    void UpdateCameraFOV();
    void OrientationChanged() { UpdateCameraFOV(); }

private:
    /// The settings for one orientation of the screen.
    struct Orientation {
        /// The camera only goes back to its first size.
        bool deactivate = false;
        bool keepFOV = false;
        /// Replaces the first field of view, unless it is 0.
        float overrideFOV = 0;
        /// The camera takes this pose in place of its own.
        Ref<SceneObject> specificTransform = {};
        Vec3 posOffset{0};
        float scalePercent = 1;
        Rect normalizedViewPort{0, 0, 1, 1};
    };

    static bool IsPortrait();

    void OnWake() override;
    const Orientation& Current() const { return IsPortrait() ? portrait : landscape; }
    void ApplyPose() const;
    void ApplyViewport(float aspect) const;

    Orientation landscape;
    Orientation portrait{.deactivate = true};
    float referenceAspectRatio = 1.3333334f;

    Ref<Camera> camera;
    float initialFOV = 0;
    float initialOrtoSize = 0;
    Vec3 initialPos{0};
    Quat initialRotation = noRotation;
    Vec3 initialScale{1};
};

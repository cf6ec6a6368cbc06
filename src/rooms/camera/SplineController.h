#pragma once

#include "rooms/camera/SplineInterpolator.h"
#include "rooms/items/SurfaceMarkers.h"

/// Whether the camera takes each marker's rotation, or looks towards the next marker.
NAMED_ENUM(eOrientationMode, NODE, TANGENT);

/// Flies the camera between a room's two views. Its markers lead, in the order of their names, from the top view to the
/// normal one.
class SplineController : public Component {
public:
    using Markers = std::vector<Ref<SceneObject>>;

    static void Describe(TypeBuilder<SplineController>& type);

    /// Does nothing when the last flight already went that way.
    void FollowSpline(bool backwards);
    void SwitchViews() { FollowSpline(!isBackwards); }
    bool IsBackwards() const { return isBackwards; }
    bool IsTopView() const { return isBackwards; }
    void SetCeilingsActive(bool active);

private:
    void OnWake() override;
    void OnStart() override;

    Markers GetTransforms() const;
    void DisableTransforms();
    void SetupSplineInterpolator(SplineInterpolator& interp, const Markers& path) const;
    Quat RotationAt(const Markers& path, std::size_t index) const;

    Ref<SceneObject> splineRoot;
    float duration = 10;
    eOrientationMode orientationMode = eOrientationMode::NODE;
    eWrapMode wrapMode = eWrapMode::ONCE;
    bool autoStart = true;
    bool autoClose = true;
    bool hideOnExecute = true;

    Ref<SplineInterpolator> splineInterp;
    Markers transforms;
    Markers reverseTransforms;
    std::vector<Ref<CeilingZoomCollider>> ceilings;
    bool isBackwards = false;
};

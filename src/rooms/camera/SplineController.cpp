/*
 * Turns named markers into a timed path and has `SplineInterpolator` fly it in either direction.
 * Both orders of the markers are gathered at wake, and a flight reads their positions when it is
 * set up. `FollowSpline` also marks the zoom as changing views, which the interpolator undoes on
 * arrival, and switches the ceilings off for the way to the top view and on for the way back.
 */
#include "rooms/camera/SplineController.h"

#include "engine/Engine.h"
#include "rooms/camera/ZoomOnPoint.h"

REGISTER_TYPE(SplineController, Component);

namespace {

// With these values `Ease` returns its input, so each segment is flown evenly in time: 0.25 stays
// 0.25.
constexpr Vec2 noEase{0, 1};
/// The end of a flight frees the zoom; its timer is only a last resort.
constexpr float timeoutPerSecond = 1000;

void CollectActiveBelow(const SceneObject& parent, SplineController::Markers& found) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        // An inactive child is left out together with everything below it.
        if (!child->IsActiveSelf()) continue;
        found.push_back(child);
        CollectActiveBelow(*child, found);
    }
}

}  // namespace

void SplineController::Describe(TypeBuilder<SplineController>& type) {
    type.Field("splineRoot", &SplineController::splineRoot)
        .Field("duration", &SplineController::duration)
        .Field("orientationMode", &SplineController::orientationMode)
        .Field("wrapMode", &SplineController::wrapMode)
        .Field("autoStart", &SplineController::autoStart)
        .Field("autoClose", &SplineController::autoClose)
        .Field("hideOnExecute", &SplineController::hideOnExecute);
}

void SplineController::OnWake() {
    ceilings = FindComponents<CeilingZoomCollider>();
    // Read as early as this, so that another component may ask for a flight as it starts.
    splineInterp = GetComponent<SplineInterpolator>();
    transforms = GetTransforms();
    reverseTransforms.assign(transforms.rbegin(), transforms.rend());
}

void SplineController::OnStart() {
    if (hideOnExecute) DisableTransforms();
    if (autoStart) FollowSpline(true);
}

SplineController::Markers SplineController::GetTransforms() const {
    Markers markers;
    if (splineRoot) CollectActiveBelow(*splineRoot, markers);
    // Markers from all depths are sorted together as text, so a name ending in 10 comes before one
    // ending in 2. Equal names keep their order in the hierarchy.
    std::ranges::stable_sort(markers, {}, [](const Ref<SceneObject>& marker) { return marker->Name(); });
    return markers;
}

void SplineController::DisableTransforms() {
    // Hiding the markers does not shorten the path, since the references to them were taken at
    // wake.
    if (splineRoot) splineRoot->SetActive(false);
}

void SplineController::FollowSpline(bool backwards) {
    // `isBackwards` starts as false, so a first call for the forward way does nothing.
    if (transforms.empty() || backwards == isBackwards) return;
    // A single marker gets past the check for an empty path, but the interpolator needs two points
    // and throws, before the direction is noted.
    SetupSplineInterpolator(*splineInterp, backwards ? reverseTransforms : transforms);
    splineInterp->StartInterpolation({}, /*withRotations=*/true, wrapMode);
    isBackwards = backwards;

    if (const Ref<ZoomOnPoint> zoomer = GetComponent<ZoomOnPoint>()) {
        zoomer->isChangingViews = true;
        zoomer->viewChangeTimer = duration * timeoutPerSecond;
    }
    SetCeilingsActive(!backwards);
}

void SplineController::SetCeilingsActive(bool active) {
    for (const Ref<CeilingZoomCollider>& ceiling : ceilings) {
        if (ceiling) ceiling->Object().SetActive(active);
    }
}

void SplineController::SetupSplineInterpolator(SplineInterpolator& interp, const Markers& path) const {
    interp.Reset();
    // Five markers in 10 seconds are 2.5 seconds apart on an open path, and the last is reached at
    // 10. A closed path has one segment more: they are 2 seconds apart, the last is reached at 8,
    // and the first again at 10.
    const float step = duration / static_cast<float>(autoClose ? path.size() : path.size() - 1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        interp.AddPoint(path[i]->Position(), RotationAt(path, i), step * static_cast<float>(i), noEase);
    }
    if (autoClose) interp.SetAutoCloseMode(duration);
}

Quat SplineController::RotationAt(const Markers& path, std::size_t index) const {
    const SceneObject& marker = *path[index];
    // A closed path wraps round, so its last marker looks towards the first. On an open path the
    // last marker has no next one and keeps its own rotation.
    const bool hasNext = autoClose || index + 1 < path.size();
    if (orientationMode == eOrientationMode::NODE || !hasNext) return marker.Rotation();
    return LookRotation(path[(index + 1) % path.size()]->Position() - marker.Position(), marker.Up());
}

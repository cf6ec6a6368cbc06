/*
 * Slides the camera in its own plane, against the finger, so that the room seems to follow it.
 * `CaptureExtents` has to run while the camera rests unzoomed in a view, because the box and the
 * place it shrinks to are both measured from there. A drag may pull the camera a little out of the
 * box, and once no finger is left `SpringBack` eases it in again.
 */
#include "rooms/camera/CameraPanv2.h"

#include "config/GameConstants.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"

REGISTER_TYPE(CameraPanv2, Component);

namespace {

constexpr float limitRayLength = 100;
constexpr float leastZoomToPan = 0.01f;

LayerMask LimitLayers() {
    using enum GameConstants::Layers::GameLayer;
    return GameConstants::Layers::GetAvoidMask({Buildable, Ornament, Walls});
}

}  // namespace

void CameraPanv2::Describe(TypeBuilder<CameraPanv2>& type) {
    type.Field("mouseSensitivity", &CameraPanv2::mouseSensitivity)
        .Field("pitchSensitivity", &CameraPanv2::pitchSensitivity)
        .Field("zoomScaleCap", &CameraPanv2::zoomScaleCap)
        .Field("elasticBoundary", &CameraPanv2::elasticBoundary)
        .Field("elasticSnapSpeed", &CameraPanv2::elasticSnapSpeed)
        .Field("dragLength", &CameraPanv2::dragLength)
        .Field("panThreshold", &CameraPanv2::panThreshold);
}

void CameraPanv2::OnWake() { zoomer = GetComponent<ZoomOnPoint>(); }

void CameraPanv2::CaptureExtents() {
    originalPosition = Object().Position();
    const int width = Screen::Width();
    const int height = Screen::Height();
    const Vec3 left = FindLimit({0, height / 2}, "left");
    const Vec3 right = FindLimit({width, height / 2}, "right");
    const Vec3 top = FindLimit({width / 2, height}, "top");
    // Screen heights count from the bottom, so 0 is the lower edge. These two rays also give the
    // box its depth in z.
    const Vec3 bottom = FindLimit({width / 2, 0}, "bottom");
    minBoundary = {left.x, bottom.y, bottom.z};
    maxBoundary = {right.x, top.y, top.z};
}

Vec3 CameraPanv2::FindLimit(glm::ivec2 screenPoint, std::string_view side) const {
    const Ray ray = GetComponent<Camera>()->RayThroughScreen(screenPoint);
    const auto hit = Physics::Raycast(ray, limitRayLength, LimitLayers());
    // A miss is logged and yields the world's origin, whose coordinates then serve for that side.
    if (!hit) {
        Log::Error("Cannot find {} limit!!!!", side);
        return Vec3(0);
    }
    // Taking away the part along the view direction moves the hit into the plane through the
    // camera, so the limit is a place the camera could slide to.
    return hit->point - Project(hit->point - Object().Position(), Object().Forward());
}

void CameraPanv2::OnFrame() {
    if (!touchSpots.Track([this](TouchSpot& spot) { CheckForPanningAndDragging(spot); })) return;
    // Taken even when no pan follows, so that the last position keeps up with the finger.
    // Otherwise the first pan after the wait would jump by all the way it came meanwhile.
    const std::optional<Vec2> step = touchSpots.TakeDragStep();
    // During a flight the box is still that of the view which is being left.
    if (zoomer->GetZoomPercent() <= leastZoomToPan || zoomer->isChangingViews) return;

    if (step) {
        Pan(*step);
    } else if (touchSpots.IsEmpty()) {
        SpringBack();
    }
}

void CameraPanv2::CheckForPanningAndDragging(TouchSpot& spot) const {
    if (spot.isDragging && spot.isPanning) return;
    // Measured straight from the start and not summed up. The flags stay set once they are
    // reached, so a finger that returns to its start is still dragging.
    spot.drag = glm::distance(spot.currentPos, spot.initialPos);
    spot.isDragging |= spot.drag >= dragLength;
    spot.isPanning |= spot.drag >= panThreshold;
}

void CameraPanv2::Pan(Vec2 pixels) {
    // Halfway zoomed, a pixel moves the camera half as far; at 90 percent the share would be 0.1,
    // but a `zoomScaleCap` of 0.3 holds it at 0.3.
    const Vec2 way = pixels * std::max(1 - zoomer->GetZoomPercent(), zoomScaleCap);
    const Vec3 shift = Object().Right() * (way.x * mouseSensitivity) + Object().Up() * (way.y * pitchSensitivity);
    // A smaller factor means a larger box. With an edge at -10, the original place at 0 and a
    // factor of 0.5 the limit is -5; divided by 1.05 the factor is about 0.476, and the finger can
    // pull to about -5.24.
    Object().SetPosition(ClampToBox(Object().Position() - shift, zoomer->GetFOVPercent() / (1 + elasticBoundary)));
}

void CameraPanv2::SpringBack() {
    const Vec3 position = Object().Position();
    const Vec3 allowed = ClampToBox(position, zoomer->GetFOVPercent());
    if (allowed != position) Object().SetPosition(Lerp(position, allowed, elasticSnapSpeed * Time::Delta()));
}

Vec3 CameraPanv2::ClampToBox(Vec3 position, float factor) const {
    const Vec3 lower = LerpUnclamped(minBoundary, originalPosition, factor);
    const Vec3 upper = LerpUnclamped(maxBoundary, originalPosition, factor);
    return glm::min(glm::max(position, lower), upper);
}

/*
 * Slides its own object after a lone dragging finger. Each frame `TouchSpots` takes in the input
 * and runs the drag test, and only then is the step since the last frame handed to `Pan`. A pinch
 * raises a flag on the game manager, and while it is up `TouchSpots` gives no steps.
 */
#include "rooms/camera/CameraPan.h"

#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"

REGISTER_TYPE(CameraPan, Component);

void CameraPan::Describe(TypeBuilder<CameraPan>& type) {
    type.Field("mouseSensitivity", &CameraPan::mouseSensitivity)
        .Field("pitchSensitivity", &CameraPan::pitchSensitivity)
        .Field("leftLimit", &CameraPan::leftLimit)
        .Field("rightLimit", &CameraPan::rightLimit)
        .Field("upperLimit", &CameraPan::upperLimit)
        .Field("lowerLimit", &CameraPan::lowerLimit)
        .Field("dragLength", &CameraPan::dragLength)
        .Field("FOVScale", &CameraPan::FOVScale)
        .Method("OnPinch", &CameraPan::OnPinch);
}

void CameraPan::OnPinch() { GameManager::Instance()->isPinching = true; }

const Ref<SceneObject>& CameraPan::Marker(Ref<SceneObject>& marker, std::string_view name) {
    if (!marker) marker = SceneObject::Find(name);
    return marker;
}

void CameraPan::OnStart() { initialFOV = Camera::Main()->fieldOfView; }

void CameraPan::OnFrame() {
    if (!touchSpots.Track([this](TouchSpot& spot) { CheckForDragging(spot); })) return;
    if (const std::optional<Vec2> step = touchSpots.TakeDragStep()) Pan(*step);
}

// The finger's distance from its start, across plus up, is added again in each frame, so a small
// offset that is kept also counts: half a pixel for two frames reaches a `dragLength` of 1.
void CameraPan::CheckForDragging(TouchSpot& spot) const {
    if (spot.isDragging) return;
    const Vec2 way = glm::abs(spot.currentPos - spot.initialPos);
    spot.drag += way.x + way.y;
    spot.isDragging = spot.drag >= dragLength;
}

void CameraPan::Pan(Vec2 pixels) {
    // Zoomed in from 60 to 40 degrees, a `FOVScale` of 0.2 moves the left, right and upper edges
    // out by 4 units. The lower edge stays at its marker.
    const float widening = std::max(initialFOV - Camera::Main()->fieldOfView, 0.0f) * FOVScale;
    const Vec2 lower{LeftLimit()->Position().x - widening, LowerLimit()->Position().y};
    const Vec2 upper{RightLimit()->Position().x + widening, UpperLimit()->Position().y + widening};

    Vec3 position = Object().Position();
    position.x = Clamp(position.x + pixels.x * mouseSensitivity, lower.x, upper.x);
    position.y = Clamp(position.y + pixels.y * pitchSensitivity, lower.y, upper.y);
    Object().SetPosition(position);
}

/*
 * Turns input axes and the pointer's place on the screen into yes-or-no requests to pan or rotate,
 * and finds the ground by casting rays from the target. OnStart has to run first, because it sets
 * the target and the four pixel borders that the pan tests compare with. The borders are worked
 * out once from the screen size at that moment, so a later resize does not move them.
 */
#include "core/visual/camera/CameraData.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

REGISTER_TYPE(CameraData, Component);

void CameraData::Describe(TypeBuilder<CameraData>& type) {
    type.Field("target", &CameraData::target)
        .Field("startPosition", &CameraData::startPosition)
        .Field("zoom", &CameraData::zoom)
        .Field("stdDistance", &CameraData::stdDistance)
        .Field("minZoom", &CameraData::minZoom)
        .Field("maxZoom", &CameraData::maxZoom)
        .Field("rotation", &CameraData::rotation)
        .Field("panBuffer", &CameraData::panBuffer)
        .Field("panDistance", &CameraData::panDistance)
        .Field("panSpeed", &CameraData::panSpeed)
        .Field("heightRayLength", &CameraData::heightRayLength);
}

// Replaces whatever target was set before. A camera without a parent gets a holder placed at
// startPosition.
void CameraData::StoreTarget() {
    if (!Object().Parent()) {
        const Ref<SceneObject> holder = SceneObject::Create("Camera Target");
        holder->SetPosition(startPosition);
        Object().SetParent(holder);
    }
    target = Object().Parent();
}

bool CameraData::ShouldMoveLeft() const {
    return Input::Axis("Horizontal") < 0 || Input::PointerPosition().x < panBufferLeft;
}

// Not exclusive with ShouldMoveLeft: both are true when the axis points left while the pointer
// rests beyond the right border.
bool CameraData::ShouldMoveRight() const {
    return Input::Axis("Horizontal") > 0 || Input::PointerPosition().x > panBufferRight;
}

bool CameraData::ShouldMoveBack() const {
    return Input::Axis("Vertical") < 0 || Input::PointerPosition().y < panBufferBottom;
}

bool CameraData::ShouldMoveForward() const {
    return Input::Axis("Vertical") > 0 || Input::PointerPosition().y > panBufferTop;
}

bool CameraData::ShouldRotateLeft() const { return Input::Axis("Fire2") > 0; }

bool CameraData::ShouldRotateRight() const { return Input::Axis("Fire1") > 0; }

float CameraData::GetGroundHeight() const {
    constexpr int groundLayer = 8;
    // Down comes first, so ground below the target wins over ground above it. The upward ray
    // serves a target that has sunk under the ground.
    for (const Vec3& direction : {Axis::down, Axis::up}) {
        const auto hit = Physics::Raycast({target->Position(), direction}, heightRayLength, LayerMask::Of(groundLayer));
        if (hit) return hit->point.y + 1;
    }
    throw std::runtime_error("Camera could not find any ground beneath it.");
}

void CameraData::OnStart() {
    StoreTarget();
    // With a 1920 by 1080 screen and a panBuffer of 0.1, the borders are 192 and 1728 across, 108
    // and 972 upwards.
    const Vec2 border = Screen::Size() * panBuffer;
    panBufferLeft = std::rint(border.x);
    panBufferRight = std::rint(Screen::Size().x - border.x);
    panBufferBottom = std::rint(border.y);
    panBufferTop = std::rint(Screen::Size().y - border.y);
}

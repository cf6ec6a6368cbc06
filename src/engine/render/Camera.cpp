/*
 * Keeps the enabled cameras in a list in the world's state and converts points between world,
 * viewport and screen. Screen conversions rest on the pixel rectangle, world ones on the view
 * height and aspect, and the viewport is the step between them. The projection matrix describes
 * the same view by its own formulas, so both must change together or drawn objects and converted
 * points drift apart.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Screen.h"
#include "engine/base/WorldState.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(Camera, Component);

namespace {

/// The enabled cameras, in the order in which they became so.
struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

// Keeps a point that lies in the camera's own plane from being divided by zero.
constexpr float smallestExtent = 1e-6f;

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("depth", &Camera::depth)
        .Field("layers", &Camera::layers)
        .Field("viewport", &Camera::viewport)
        .Field("background", &Camera::background)
        .Field("keepsPicture", &Camera::keepsPicture);
}

// Enabling again appends at the end, which can change the camera that Main finds first and the
// order of equal depths in All.
void Camera::OnEnable() { WorldState<EnabledCameras>().list.emplace_back(this); }

void Camera::OnDisable() { std::erase(WorldState<EnabledCameras>().list, Ref(this)); }

Ref<Camera> Camera::Main() {
    const auto isMain = [](const Ref<Camera>& camera) { return camera->Object().Tag() == "MainCamera"; };
    const std::vector<Ref<Camera>>& cameras = WorldState<EnabledCameras>().list;
    const auto found = std::ranges::find_if(cameras, isMain);
    return found == cameras.end() ? nullptr : *found;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = WorldState<EnabledCameras>().list;
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Rect Camera::PixelRect() const {
    const Vec2 whole = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
    // Rounds both corners rather than the size, so viewports that share an edge meet without a
    // gap: on a screen 101 pixels wide, 0 to 0.5 and 0.5 to 1 become 0 to 51 and 51 to 101. At
    // least one pixel is left each way, so Aspect never divides by zero.
    const Vec2 low = glm::round(viewport.Min() * whole);
    return Rect::FromCorners(low, glm::max(glm::round(viewport.Max() * whole), low + 1.0f));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return fixedAspect > 0 ? fixedAspect : pixels.width / pixels.height;
}

// In perspective, 60 degrees at a distance of 10 give 2 * 10 * tan(30 degrees), about 11.5; behind
// the camera the result is negative.
float Camera::ViewHeightAt(float distance) const {
    return 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * degreesToRadians / 2));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Object().InverseTransformDirection(point - Object().Position());
    const float seen = ViewHeightAt(local.z);
    // The sign is kept, so a point behind a perspective camera comes out mirrored about the
    // centre, with a negative z to tell it by.
    const float height = std::copysign(std::max(std::abs(seen), smallestExtent), seen);
    return {local.x / (height * Aspect()) + 0.5f, local.y / height + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const float height = ViewHeightAt(point.z);
    const Vec3 local((point.x - 0.5f) * height * Aspect(), (point.y - 0.5f) * height, point.z);
    return Object().Position() + Object().TransformDirection(local);
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {(Vec2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Ray Camera::RayThroughViewport(Vec2 point) const {
    // Sideways offset per unit of distance; zero when orthographic, which makes the rays parallel.
    const Vec2 slope = orthographic ? Vec2(0) : (point - 0.5f) * Vec2(Aspect(), 1) * ViewHeightAt(1);
    return {ViewportToWorld({point, nearPlane}), Object().TransformDirection(Normalized(Vec3(slope, 1)))};
}

Ray Camera::RayThroughScreen(Vec2 point) const { return RayThroughViewport(ScreenToViewport({point, 0})); }

Mat4 Camera::ViewProjection() const {
    // The translation applies first, then the inverse rotation; the conjugate is that inverse only
    // for a unit quaternion.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
    if (!orthographic)
        return glm::perspectiveLH_NO(fieldOfView * degreesToRadians, Aspect(), nearPlane, farPlane) * view;
    const Vec2 half = Vec2(Aspect(), 1) * orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * view;
}

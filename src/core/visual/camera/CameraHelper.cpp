/*
 * Works out framing from boundary points as the camera sees them, without moving anything. The two
 * offsets it computes are relative to the target, and the aspect test depends on the screen alone.
 */
#include "core/visual/camera/CameraHelper.h"

#include "engine/base/Screen.h"

Vec3 CameraHelper::ComputeTargetCenteredVerticalOffset(Vec3 targetPosition, std::span<const Vec3> targetBoundaries,
                                                       Vec3, const Camera& camera) {
    // Without points there is no middle, and the average below would divide by zero.
    if (targetBoundaries.empty()) return Vec3(0);
    Vec3 sum(0);
    for (const Vec3& point : targetBoundaries) sum += camera.WorldToViewport(point);
    // The average is taken in viewport space, so this is the middle of the outline as it appears,
    // which perspective can shift from the average of the world positions.
    const Vec3 middle = camera.ViewportToWorld(sum / static_cast<float>(targetBoundaries.size()));
    return Axis::up * (middle.y - targetPosition.y);
}

Vec3 CameraHelper::ComputeZoomOut(Vec3 targetPosition, std::span<const Vec3> targetBoundaries, Vec3 cameraPosition,
                                  const Camera& camera) {
    const float verticalView = camera.fieldOfView * degreesToRadians;
    // The angle is scaled where its tangent should be; the rooms' framing is tuned to that.
    const float horizontalView = 2 * std::atan(camera.Aspect() * verticalView / 2);
    const Vec3 forward = Normalized(targetPosition - cameraPosition);
    float distance = glm::distance(cameraPosition, targetPosition);
    float largestOffset = 0;
    for (const Vec3& point : targetBoundaries) {
        const Vec2 offset = glm::abs(Vec2(camera.WorldToViewport(point)) - 0.5f);
        // Only a point farther from the view's centre than those before it sets the distance. With
        // no points, the present distance stays.
        if (!(offset.x > largestOffset || offset.y > largestOffset)) continue;
        largestOffset = std::max(offset.x, offset.y);
        const float view = offset.y > offset.x ? verticalView : horizontalView;
        const Vec3 along = Project(point - targetPosition, forward);
        const float across = glm::length(point - targetPosition - along);
        // The distance to the point's own plane is across / tan(view / 2), and subtracting along
        // turns it into the distance to the target. With across 10 and a view of 90 degrees that
        // is 10; a point 2 behind the target gives 8, one 2 in front gives 12.
        distance = glm::length(forward * (across / std::tan(view / 2)) - along);
    }
    return -forward * distance;
}

bool CameraHelper::IsAspectRatio4_3() {
    constexpr float leeway = 0.1f;
    // The difference is signed: 16:9 gives about 0.44 and fails, while an upright 9:16 gives about
    // -0.77 and passes.
    return Screen::Aspect() - 4.0f / 3 < leeway;
}

/*
 * Answers geometric questions about lines, angles, boxes, planes and the main camera's view. The
 * angle functions build on one another: the sign comes from `SignedDotProduct`, the size from
 * `AngleBetween`, and `Angle360` shifts the negative half up by a turn. The viewport functions
 * share `Sighting`, which measures from the middle of the view, so that edge tests and scaling are
 * symmetric.
 */
#include "core/utilities/CoreMath.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"

namespace Quarvel::Core::Math {
namespace {

constexpr float fullTurn = 360;
constexpr float halfViewport = 0.5f;

/// A point as a camera sees it, measured from the middle of the viewport.
struct Sighting {
    // The depth from `WorldToViewport` is dropped; which side of the camera the point is on comes
    // from the sign of the dot product with the forward axis.
    Sighting(const Camera& camera, Vec3 point)
        : offset(Vec2(camera.WorldToViewport(point)) - halfViewport),
          isBehind(glm::dot(camera.Object().Forward(), point - camera.Object().Position()) < 0) {}

    // The larger of the two distances from the middle, so 0.5 lies exactly on the viewport's
    // border and counts as out of view.
    float Reach() const { return std::max(std::abs(offset.x), std::abs(offset.y)); }
    bool IsInView() const { return Reach() < halfViewport && !isBehind; }

    Vec2 offset;
    bool isBehind;
};

}  // namespace

bool ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1, Vec3 lineVec1,
                             Vec3 linePoint2, Vec3 lineVec2) {
    closestPointLine1 = closestPointLine2 = Vec3(0);
    const float a = glm::dot(lineVec1, lineVec1);
    const float b = glm::dot(lineVec1, lineVec2);
    const float e = glm::dot(lineVec2, lineVec2);
    // Zero when the directions are parallel or one of them has no length; the divisions below
    // depend on this test.
    const float determinant = a * e - b * b;
    if (determinant == 0) return false;

    const float c = glm::dot(lineVec1, linePoint1 - linePoint2);
    const float f = glm::dot(lineVec2, linePoint1 - linePoint2);
    // Example: a line through the origin along x and one through (2, 3, 0) along z give a = e = 1,
    // b = 0, c = -2, f = 0, so the points are (2, 0, 0) and (2, 3, 0).
    closestPointLine1 = linePoint1 + lineVec1 * ((b * f - c * e) / determinant);
    closestPointLine2 = linePoint2 + lineVec2 * ((a * f - c * b) / determinant);
    return true;
}

float SignedDotProduct(Vec3 lhs, Vec3 rhs, Vec3 normal) { return glm::dot(glm::cross(normal, lhs), rhs); }

float AngleDirection(Vec3 lhs, Vec3 rhs, Vec3 up) { return glm::sign(SignedDotProduct(lhs, rhs, up)); }

float SignedAngle(Vec3 forward, Vec3 direction, Vec3 up) {
    // Straight behind is on neither side, but is still half a turn away.
    return AngleBetween(forward, direction) * (SignedDotProduct(forward, direction, up) < 0 ? -1.0f : 1.0f);
}

float SignedAngle(Vec3 direction) { return SignedAngle(Axis::forward, direction, Axis::up); }

float Angle360(Vec3 forward, Vec3 direction, Vec3 up) {
    const float angle = SignedAngle(forward, direction, up);
    // A quarter turn to the negative side, -90, becomes 270.
    return angle < 0 ? angle + fullTurn : angle;
}

float Angle360(Vec3 direction) { return Angle360(Axis::forward, direction, Axis::up); }

float ClampAngle(float angle, float min, float max) {
    // At most one turn comes off: 400 becomes 40 and -400 becomes -40, but 800 becomes 440 and is
    // left to the clamp. Exactly 360 stays as it is.
    if (std::abs(angle) > fullTurn) angle -= std::copysign(fullTurn, angle);
    return Clamp(angle, min, max);
}

void OrientCube(Vec3& c1, Vec3& c2) {
    // Held in a local because `c1` is still needed for the maximum. Corners (3, 0, 5) and (1, 4,
    // 2) become (1, 0, 2) and (3, 4, 5).
    const Vec3 lowest = glm::min(c1, c2);
    c2 = glm::max(c1, c2);
    c1 = lowest;
}

bool CubeIntersectSphere(Vec3 c1, Vec3 c2, Vec3 origin, float radius) {
    // Clamping the centre to the box gives the box's nearest point, or the centre itself when it
    // is inside. Squared lengths avoid a square root.
    return SqrLength(origin - glm::clamp(origin, c1, c2)) < Sq(radius);
}

Vec3 PointOnPlane(const Ray& ray, float distance, Vec3 normal) {
    // `distance` is measured along the normal, so it is divided by the cosine to get the length
    // along the ray: 10 at 60 degrees off the normal is 20 along the ray.
    return ray.PointAt(distance / std::cos(AngleBetween(ray.direction, -normal) * degreesToRadians));
}

// For a height above the origin the distance is negative, but so is the cosine of an upward ray,
// and the length comes out positive.
Vec3 PointAtHeight(const Ray& ray, float height) { return PointOnPlane(ray, ray.origin.y - height, Axis::up); }

bool IsInViewport(Vec3 worldPoint) {
    const Ref<Camera> camera = Camera::Main();
    return camera && Sighting(*camera, worldPoint).IsInView();
}

Vec2 ClosestPointInViewport(Vec3 worldPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Vec2(0);
    const Sighting seen(*camera, worldPoint);
    // A reach of 0 would divide by zero below; a point directly behind the camera therefore gives
    // the middle of the view.
    if (seen.IsInView() || seen.Reach() == 0) return seen.offset + halfViewport;
    // Scales the larger component to 0.5. An offset of (1, 0.5) becomes (0.5, 0.25), which is (1,
    // 0.75) in the viewport; for a point behind, whose projection is mirrored, the sign flips and
    // gives (0, 0.25).
    const Vec2 onEdge = seen.offset * (halfViewport / seen.Reach());
    return (seen.isBehind ? -onEdge : onEdge) + halfViewport;
}

Vec3 RandomDirection() {
    // Braces fix the order of the draws.
    return Normalized(Vec3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)});
}

}  // namespace Quarvel::Core::Math

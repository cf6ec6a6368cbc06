#pragma once

#include "engine/base/Math.h"

/// Geometry helpers. Angles are in degrees.
namespace Quarvel::Core::Math {

/// False, with two zero points, for parallel lines.
bool ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1, Vec3 lineVec1,
                             Vec3 linePoint2, Vec3 lineVec2);

float SignedDotProduct(Vec3 lhs, Vec3 rhs, Vec3 normal);
/// 1 when `rhs` lies to the right of `lhs`, -1 to its left, and 0 in line with it.
float AngleDirection(Vec3 lhs, Vec3 rhs, Vec3 up);
float SignedAngle(Vec3 forward, Vec3 direction, Vec3 up);
float SignedAngle(Vec3 direction);
float Angle360(Vec3 forward, Vec3 direction, Vec3 up);
float Angle360(Vec3 direction);
/// Takes off one excess turn, if there is one, and then clamps.
float ClampAngle(float angle, float min, float max);

/// Makes `c1` the lowest corner and `c2` the highest.
void OrientCube(Vec3& c1, Vec3& c2);
constexpr float Sq(float value) { return value * value; }
/// For a box from its lowest to its highest corner. Touching is not overlapping.
bool CubeIntersectSphere(Vec3 c1, Vec3 c2, Vec3 origin, float radius);

/// Where the ray meets the plane that lies `distance` behind its origin along `normal`.
Vec3 PointOnPlane(const Ray& ray, float distance, Vec3 normal);
Vec3 PointAtHeight(const Ray& ray, float height);

/// For the main camera; false without one.
bool IsInViewport(Vec3 worldPoint);
/// The point in the main camera's viewport, or the spot on its edge that points the way to it.
Vec2 ClosestPointInViewport(Vec3 worldPoint);

Vec3 RandomDirection();

}  // namespace Quarvel::Core::Math

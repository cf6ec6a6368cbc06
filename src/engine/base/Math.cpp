/*
 * Scalar, vector, rotation and box arithmetic that keeps no state. Repeat carries the angle
 * wrapping, TruncateToInt the integer conversions, and the Vec3 Normalized, which gives zero for
 * tiny vectors, lets the direction functions detect unusable input. Angles are degrees outside and
 * radians around the trigonometry.
 */
#include "engine/base/Math.h"

#include <cmath>
#include <limits>

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative step, where equal points would otherwise divide zero by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float Repeat(float value, float length) {
    // Written as a negation so that a NaN length also gives 0.
    if (!(length > 0)) return 0;
    // Floor, unlike truncation, lifts negatives into range: -90 over 360 gives -90 + 360 = 270.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can turn a tiny negative value into exactly `length`, which belongs at 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 3, a value of 5 gives 3 - |5 - 3| = 1, already on the way back.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 this is 340, returned as -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    // Clamped while still a double, since casting an out-of-range value to int is undefined.
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * glm::dot(v, direction);
}

float AngleBetween(Vec3 a, Vec3 b) {
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * radiansToDegrees;
}

namespace {

/// `AngleAxis` about one of the unit axes, which normalising would leave as they are. Turning by exactly +0 gives
/// exactly no rotation, which it is worth not working out by sines, so often is an angle of a turn left at 0.
Quat AboutUnitAxis(float degrees, Vec3 axis) {
    if (degrees == 0 && !std::signbit(degrees)) return noRotation;
    return glm::angleAxis(degrees * degreesToRadians, axis);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    return AboutUnitAxis(degrees.y, Axis::up) * AboutUnitAxis(degrees.x, Axis::right) *
           AboutUnitAxis(degrees.z, Axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosX = std::hypot(m[2].x, m[2].z);
    // cosX is never negative, so x stays within 90 degrees of level before wrapping.
    Vec3 radians{std::atan2(-m[2].y, cosX), 0, 0};
    if (cosX > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {  // Looking straight up or down, y and z turn about the same axis.
        // z stays 0 and y takes the whole combined turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    const Vec3 degrees = radians * radiansToDegrees;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? noRotation : glm::angleAxis(degrees * degreesToRadians, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return noRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Forward runs along `up`, or `up` is zero. World right, less its part along z, replaces x
    // unless z nearly is that axis.
    if (x == Vec3(0))
        x = std::abs(z.x) < 0.9f ? Normalized(Axis::right - z * z.x) : Normalized(glm::cross(Axis::up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

bool Bounds::Contains(Vec3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), Extents())); }

// A default box is a point at the origin, and that point stays inside the result.
void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 newSize{0};
    // Absolute values add up each axis's reach: a unit cube turned 45 degrees about y becomes
    // about 1.41 wide.
    for (int axis = 0; axis < 3; ++axis) newSize += glm::abs(Vec3(matrix[axis]) * size[axis]);
    return {Vec3(matrix * Vec4(center, 1)), newSize};
}

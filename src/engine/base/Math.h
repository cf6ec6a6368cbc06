#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z away from the camera. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 right{1, 0, 0}, left{-1, 0, 0};
inline const Vec3 up{0, 1, 0}, down{0, -1, 0};
inline const Vec3 forward{0, 0, 1}, back{0, 0, -1};
}  // namespace Axis

inline const Quat noRotation{1, 0, 0, 0};
constexpr float pi = 3.14159265358979f;
constexpr float degreesToRadians = pi / 180;
constexpr float radiansToDegrees = 180 / pi;

/// Unlike std::clamp, defined for crossed bounds too: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the bounds, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Wraps into [0, length); 0 when the length is not positive.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

/// These saturate, and turn NaN into 0. Halves round to the even neighbour.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
/// Equal but for rounding: less than 1e-5 apart.
inline bool Approximately(Vec3 a, Vec3 b) { return SqrLength(a - b) < 1e-10f; }
/// A zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 Project(Vec3 v, Vec3 onto);
float AngleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);
Quat Slerp(Quat from, Quat to, float t);

/// An upright rectangle, by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the world's axes.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }
    Vec3 Extents() const { return size * 0.5f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }
    bool Contains(Vec3 point) const;
    void Encapsulate(const Bounds& other);
    /// The upright box around this one once it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A half-line; its direction has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"

/// A box (under any transform, even a shearing or flattening one) or a sphere, in world space.
struct Shape {
    static Shape Box(Vec3 center, const std::array<Vec3, 3>& axes, Vec3 halfSize);
    static Shape AlignedBox(Vec3 center, Vec3 halfSize);
    static Shape Sphere(Vec3 center, float radius);

    /// Half the length of the shape's shadow on the unit vector `direction`.
    float Reach(Vec3 direction) const;

    Vec3 center{0};
    Vec3 extents{0};  ///< Half the size of the axis-aligned box around the shape.
    bool isSphere = false;
    float radius = 0;
    std::array<Vec3, 3> axes{};  ///< Unit vectors along a box's edges.
    Vec3 halfSize{0};
};

/// Where a ray meets a shape.
struct ShapeHit {
    float distance = 0;
    Vec3 normal{0};
};

/// How to part two shapes: move the first by `depth` along `normal`.
struct Penetration {
    Vec3 normal{0};
    float depth = 0;
};

/// `direction` is a unit vector. A ray that starts inside the shape does not hit it.
std::optional<ShapeHit> CastRay(const Shape& shape, Vec3 origin, Vec3 direction);

/// Whether the axis-aligned boxes around the shapes overlap: shapes whose boxes do not cannot overlap either.
inline bool BoundsOverlap(const Shape& a, const Shape& b) {
    const Vec3 gap = glm::abs(a.center - b.center) - a.extents - b.extents;
    return gap.x < 0 && gap.y < 0 && gap.z < 0;
}

/// The shortest way out of an overlap. Shapes that only touch do not overlap.
std::optional<Penetration> Penetrate(const Shape& a, const Shape& b);

/// Whether the outlines of shapes whose boxes overlap in the plane also do.
bool OutlinesOverlap(const Shape& a, const Shape& b);

/// Whether the shapes overlap when seen along z, whatever their depths.
inline bool OverlapInPlane(const Shape& a, const Shape& b) {
    // Most pairs lie apart, and the boxes around them say so at once.
    const Vec3 gap = glm::abs(a.center - b.center) - a.extents - b.extents;
    if (gap.x >= 0 || gap.y >= 0) return false;
    return OutlinesOverlap(a, b);
}

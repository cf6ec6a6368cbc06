/*
 * Tests boxes and spheres for overlap and casts rays at them. Overlap rests on the separating axis
 * theorem: two convex shapes are apart if their shadows on some direction do not meet. Penetrate
 * and OutlinesOverlap feed candidate directions to a SeparationTest, in space and in the xy plane
 * respectively, and it remembers the direction with the least overlap. Rays are solved directly,
 * as a chord through a sphere or as the span between a box's three pairs of faces, and both kinds
 * of shape share Reach for their half width.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Overlaps thinner than this are rounding errors between faces that were meant to touch.
constexpr float touchTolerance = 1e-4f;
constexpr float tiny = 1e-6f;
constexpr float infinity = std::numeric_limits<float>::infinity();

// Built from the two edges that span the face, because in a sheared box the third edge is not
// perpendicular to it.
Vec3 FaceNormal(const Shape& box, int axis) {
    return Normalized(glm::cross(box.axes[(axis + 1) % 3], box.axes[(axis + 2) % 3]));
}

Vec3 Flat(Vec3 vector) { return {vector.x, vector.y, 0}; }

/// Tries directions along which two convex shapes might be apart, keeping the shallowest overlap.
class SeparationTest {
public:
    SeparationTest(const Shape& first, const Shape& second) : a(first), b(second) {}

    void Try(Vec3 direction) {
        const float length = glm::length(direction);
        // Once a gap is found the answer is settled, so later directions are skipped. So are those
        // too short to normalize, such as the cross product of parallel edges.
        if (IsApart() || length < tiny) return;
        direction /= length;
        const float offset = glm::dot(a.center - b.center, direction);
        const float depth = a.Reach(direction) + b.Reach(direction) - std::abs(offset);
        // The normal is turned to point from b towards a, the way a has to move. Unit spheres at
        // heights 1.5 and 0 give offset 1.5 and depth 2 - 1.5 = 0.5, so a moves up by 0.5. On a
        // tie the direction tried earlier stays.
        if (depth < shallowest.depth) shallowest = {offset < 0 ? -direction : direction, depth};
    }

    bool IsApart() const { return shallowest.depth <= touchTolerance; }
    const Penetration& Shallowest() const { return shallowest; }

private:
    const Shape& a;
    const Shape& b;
    Penetration shallowest{Vec3(0), infinity};
};

Vec3 Corner(const Shape& box, int index) {
    Vec3 corner = box.center;
    for (int axis = 0; axis < 3; ++axis) {
        // Each bit of the index picks a side of one axis: 5 is binary 101, so plus on axes 0 and 2
        // and minus on axis 1.
        const float side = (index >> axis & 1) != 0 ? 1.0f : -1.0f;
        corner += box.axes[axis] * (box.halfSize[axis] * side);
    }
    return corner;
}

Vec3 ClosestPoint(const Shape& box, Vec3 point) {
    Vec3 closest = box.center;
    for (int axis = 0; axis < 3; ++axis) {
        const float along = glm::dot(point - box.center, box.axes[axis]);
        closest += box.axes[axis] * Clamp(along, -box.halfSize[axis], box.halfSize[axis]);
    }
    return closest;
}

void TryFaces(SeparationTest& test, const Shape& shape, const Shape& other) {
    if (shape.isSphere) {
        // When the sphere's center lies in an upright or turned box, the closest point is the
        // center itself. That leaves no direction to try, and the box's own faces decide.
        test.Try(shape.center - (other.isSphere ? other.center : ClosestPoint(other, shape.center)));
        return;
    }
    for (int axis = 0; axis < 3; ++axis) test.Try(FaceNormal(shape, axis));
}

void TryOutline(SeparationTest& test, const Shape& shape, const Shape& other) {
    if (!shape.isSphere) {
        // The edge turned by a quarter within the plane, which makes it perpendicular to the
        // edge's outline. An edge along z has no length there and is skipped.
        for (const Vec3& edge : shape.axes) test.Try({-edge.y, edge.x, 0});
    } else if (other.isSphere) {
        test.Try(Flat(shape.center - other.center));
    } else {
        for (int corner = 0; corner < 8; ++corner) test.Try(Flat(shape.center - Corner(other, corner)));
    }
}

std::optional<ShapeHit> CastRayAtSphere(const Shape& sphere, Vec3 origin, Vec3 direction) {
    const Vec3 toCenter = sphere.center - origin;
    const float along = glm::dot(toCenter, direction);
    const Vec3 miss = toCenter - direction * along;
    const float halfChordSquared = sphere.radius * sphere.radius - glm::dot(miss, miss);
    // A ray that merely grazes the sphere does not count as a hit.
    if (halfChordSquared <= 0) return std::nullopt;
    const float distance = along - std::sqrt(halfChordSquared);
    // The near crossing lies behind the origin, so the ray starts inside the sphere or has already
    // passed it.
    if (distance < 0) return std::nullopt;
    return ShapeHit{distance, Normalized(origin + direction * distance - sphere.center)};
}

std::optional<ShapeHit> CastRayAtBox(const Shape& box, Vec3 origin, Vec3 direction) {
    ShapeHit entry{-infinity, Vec3(0)};
    float exit = infinity;
    // The ray is inside the box while it is between all three pairs of faces: from the latest
    // entry to the earliest exit. From x = -5 along +x towards a box of half size 1 at the origin,
    // it enters at 4 and leaves at 6.
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 normal = FaceNormal(box, axis);
        const float reach = box.Reach(normal);
        const float offset = glm::dot(origin - box.center, normal);
        const float speed = glm::dot(direction, normal);
        // A ray parallel to a pair of faces never crosses them: it either misses outright or is
        // unconstrained by them.
        if (std::abs(speed) < tiny) {
            if (std::abs(offset) > reach) return std::nullopt;
            continue;
        }
        const float side = speed > 0 ? -1.0f : 1.0f;
        const float nearDistance = (side * reach - offset) / speed;
        if (nearDistance > entry.distance) entry = {nearDistance, normal * side};
        exit = std::min(exit, (-side * reach - offset) / speed);
    }
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

}  // namespace

Shape Shape::Box(Vec3 center, const std::array<Vec3, 3>& axes, Vec3 halfSize) {
    Shape box{.center = center, .axes = axes, .halfSize = glm::abs(halfSize)};
    // This bounds the box at any angle: a cube of half size 1 turned by 45 degrees about z gets
    // extents of about 1.41 in x and y.
    for (int axis = 0; axis < 3; ++axis) box.extents += glm::abs(axes[axis]) * box.halfSize[axis];
    return box;
}

Shape Shape::AlignedBox(Vec3 center, Vec3 halfSize) {
    return Box(center, {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}, halfSize);
}

Shape Shape::Sphere(Vec3 center, float radius) {
    return {.center = center, .extents = Vec3(std::abs(radius)), .isSphere = true, .radius = std::abs(radius)};
}

float Shape::Reach(Vec3 direction) const {
    if (isSphere) return radius;
    float reach = 0;
    // Taking absolute values picks, for each axis, the side that reaches furthest along the
    // direction, which gives the furthest corner without visiting all eight.
    for (int axis = 0; axis < 3; ++axis) reach += std::abs(glm::dot(axes[axis], direction)) * halfSize[axis];
    return reach;
}

std::optional<ShapeHit> CastRay(const Shape& shape, Vec3 origin, Vec3 direction) {
    if (shape.extents == Vec3(0)) return std::nullopt;
    return shape.isSphere ? CastRayAtSphere(shape, origin, direction) : CastRayAtBox(shape, origin, direction);
}

std::optional<Penetration> Penetrate(const Shape& a, const Shape& b) {
    if (!BoundsOverlap(a, b)) return std::nullopt;

    SeparationTest test(a, b);
    test.Try({0, 1, 0});  // concentric spheres offer no direction of their own
    TryFaces(test, a, b);
    TryFaces(test, b, a);
    // Two boxes can be apart even though no face normal shows it, when an edge of one passes an
    // edge of the other. The cross products of their edges cover that case.
    if (!a.isSphere && !b.isSphere) {
        for (const Vec3& edgeA : a.axes) {
            for (const Vec3& edgeB : b.axes) test.Try(glm::cross(edgeA, edgeB));
        }
    }
    if (test.IsApart()) return std::nullopt;
    return test.Shallowest();
}

bool OutlinesOverlap(const Shape& a, const Shape& b) {
    // Spheres with the same x and y offer no direction at all; the depth then stays infinite,
    // which counts as overlap.
    SeparationTest test(a, b);
    TryOutline(test, a, b);
    TryOutline(test, b, a);
    return !test.IsApart();
}

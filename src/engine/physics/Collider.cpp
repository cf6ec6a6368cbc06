/*
 * Keeps each collider's world-space shape and tells the set of enabled colliders when it changes.
 * The shape is computed on demand and cached against the object's pose version, while a change to
 * the collider's own fields has to drop the cache through Reshape, as the pose stays the same.
 * Enabling enters the collider in the set and disabling takes it out.
 */
#include "engine/physics/Collider.h"

#include "engine/base/WorldState.h"
#include "engine/physics/ColliderSet.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(Collider, Component);
REGISTER_TYPE(BoxCollider, Collider);
REGISTER_TYPE(SphereCollider, Collider);

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::center).Field("isTrigger", &Collider::isTrigger);
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    Reshape();
}

const Shape& Collider::WorldShape() const {
    const std::uint32_t pose = Object().PoseVersion();
    // An empty value differs from every pose, so a dropped cache is recomputed here.
    if (shapedAtPose != pose) {
        shape = ComputeShape(Object().LocalToWorld());
        shapedAtPose = pose;
    }
    return shape;
}

void Collider::Reshape() {
    shapedAtPose.reset();
    OnWatchedMove();
}

void Collider::OnWatchedMove() {
    // The flag lets a collider be noted once, however often it moves before the next test.
    if (set != nullptr && !std::exchange(hasNewShape, true)) set->NoteNewShape(*this);
}

Bounds Collider::WorldBounds() const { return {WorldShape().center, WorldShape().extents * 2.0f}; }

void Collider::OnEnable() { WorldState<ColliderSet>().Add(*this); }

void Collider::OnDisable() { WorldState<ColliderSet>().Remove(*this); }

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) { type.Field("size", &BoxCollider::size); }

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Reshape();
}

Shape BoxCollider::ComputeShape(const Mat4& localToWorld) const {
    std::array<Vec3, 3> axes;
    Vec3 halfSize;
    for (int axis = 0; axis < 3; ++axis) {
        // A column of the matrix is the object's axis with its scale: size 2 at scale 3 gives a
        // half size of 3.
        const Vec3 edge(localToWorld[axis]);
        const float scale = glm::length(edge);
        // An axis that is scaled to nothing still needs a direction.
        axes[axis] = scale > 0 ? edge / scale : glm::mat3_cast(Object().Rotation())[axis];
        halfSize[axis] = size[axis] * scale / 2;
    }
    return Shape::Box(Object().TransformPoint(Center()), axes, halfSize);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) { type.Field("radius", &SphereCollider::radius); }

Shape SphereCollider::ComputeShape(const Mat4& localToWorld) const {
    float scale = 0;
    // Radius 0.5 under scales of 1, 3 and 2 becomes 1.5.
    for (int axis = 0; axis < 3; ++axis) scale = std::max(scale, glm::length(Vec3(localToWorld[axis])));
    return Shape::Sphere(Object().TransformPoint(Center()), radius * scale);
}

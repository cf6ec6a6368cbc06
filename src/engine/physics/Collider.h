#pragma once

#include "engine/physics/Shape.h"
#include "engine/world/Component.h"

class ColliderSet;

/// A volume that rays and queries find while it is enabled.
///
/// In the physics step a trigger calls `OnTriggerEnter` and `OnTriggerExit` on the components of its object, for every
/// collider that begins or ceases to overlap it in the x-y plane. One that is disabled inside it leaves without a word.
class Collider : public Component, private MoveWatcher {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    /// Where it is right now, enabled or not.
    const Shape& WorldShape() const;
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { Reshape(); }

    bool isTrigger = false;

protected:
    virtual Shape ComputeShape(const Mat4& localToWorld) const = 0;
    void Reshape();

private:
    friend class ColliderSet;

    void OnWatchedMove() override;

    Vec3 center{0};
    mutable Shape shape;
    mutable std::optional<std::uint32_t> shapedAtPose;
    ColliderSet* set = nullptr;  // while it is enabled
    std::uint64_t enabledOrder = 0;
    bool hasNewShape = false;  ///< Moved or reshaped since its set last tested triggers.
};

/// A box in its object's space.
class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    Shape ComputeShape(const Mat4& localToWorld) const override;

    Vec3 size{1};
};

/// A sphere, which grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return radius; }

private:
    Shape ComputeShape(const Mat4& localToWorld) const override;

    float radius = 0.5f;
};

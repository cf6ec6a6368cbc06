#pragma once

#include "engine/physics/Collider.h"

/// Lets an object fall and bounce on solid colliders. It never spins, and passes through other moving bodies.
///
/// When its collider first touches another, the components of its object get `OnCollisionEnter`.
class Rigidbody : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);
    /// The physics step of all enabled bodies.
    static void StepAll();

    /// Acts during the next physics step.
    void AddForce(Vec3 force) { pendingForce += force; }
    /// How fast it was moving just before its latest collision.
    Vec3 ImpactVelocity() const { return impactVelocity; }

    void OnEnable() override;
    void OnDisable() override;

    Vec3 velocity{0};
    float mass = 1;
    float bounciness = 0;  ///< The share of its speed that a surface gives back.
    float friction = 0.6f;
    bool useGravity = true;
    bool isKinematic = false;     ///< Moved by code alone, and as solid to others as a wall.
    bool freezePosition = false;  ///< Held where it is, whatever acts on it.

private:
    void Step();
    std::vector<Ref<Collider>> ResolveContacts(const Collider& own);
    void Rebound(Vec3 normal);

    Vec3 pendingForce{0};
    Vec3 impactVelocity{0};
    std::vector<Ref<Collider>> touching;
};

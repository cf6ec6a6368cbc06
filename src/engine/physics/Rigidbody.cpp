/*
 * Moves each enabled body once per physics step and pushes it out of the fixed, solid colliders it
 * has ended up in. StepAll walks the world's list of enabled bodies, which OnEnable and OnDisable
 * maintain, and Step turns force into velocity and velocity into position. ResolveContacts then
 * corrects the body one collider at a time, with Rebound adjusting the velocity after each push.
 * Step compares the resulting contacts with those of the step before, so that only new ones reach
 * the collision hooks.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/base/Guarded.h"
#include "engine/base/Time.h"
#include "engine/base/WorldState.h"
#include "engine/physics/ColliderSet.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(Rigidbody, Component);

namespace {

constexpr float gravity = 9.81f;
/// Slower impacts do not bounce, so that a body comes to rest.
constexpr float slowestBounce = 2;

struct EnabledBodies {
    std::vector<Ref<Rigidbody>> bodies;
};

// A collider without a body, or with a kinematic one, counts as fixed and pushes others back.
bool IsMovingBody(const Collider& collider) {
    const Ref<Rigidbody> body = collider.GetComponent<Rigidbody>();
    return body && !body->isKinematic;
}

}  // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("bounciness", &Rigidbody::bounciness)
        .Field("friction", &Rigidbody::friction)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("freezePosition", &Rigidbody::freezePosition);
}

void Rigidbody::StepAll() {
    // A copy, since collision hooks may add and remove bodies.
    for (const Ref<Rigidbody>& body : std::vector(WorldState<EnabledBodies>().bodies)) {
        // Asked at the last moment, since a hook run for an earlier body may have disabled this
        // one after the copy was made.
        if (body->IsActiveAndEnabled()) body->Step();
    }
}

void Rigidbody::OnEnable() { WorldState<EnabledBodies>().bodies.emplace_back(this); }

void Rigidbody::OnDisable() {
    std::erase(WorldState<EnabledBodies>().bodies, Ref(this));
    touching.clear();
}

void Rigidbody::Step() {
    // Taken before the early return, so that forces on a held body are dropped instead of piling
    // up until its release.
    const Vec3 force = std::exchange(pendingForce, Vec3(0));
    if (isKinematic || freezePosition) {
        velocity = Vec3(0);
        return;
    }
    if (mass > 0) velocity += force / mass * Time::fixedStep;
    if (useGravity) velocity.y -= gravity * Time::fixedStep;
    Object().SetPosition(Object().Position() + velocity * Time::fixedStep);

    const Ref<Collider> own = GetComponent<Collider>();
    if (!own || !own->IsEnabled() || own->isTrigger) return;
    // Rebound changes the velocity during ResolveContacts, so the speed reported to the hooks has
    // to be saved first.
    const Vec3 arrivingVelocity = velocity;
    const std::vector<Ref<Collider>> contacts = ResolveContacts(*own);
    // Stored before the hooks run: one that disables this body clears the stored list, while the
    // loop goes on over its own.
    const std::vector<Ref<Collider>> before = std::exchange(touching, contacts);
    for (const Ref<Collider>& other : contacts) {
        if (std::ranges::find(before, other) != before.end()) continue;
        impactVelocity = arrivingVelocity;
        for (const Ref<Component>& component : Object().Components()) {
            if (component) Guarded("OnCollisionEnter", component.Get(), [&] { component->OnCollisionEnter(*other); });
        }
    }
}

std::vector<Ref<Collider>> Rigidbody::ResolveContacts(const Collider& own) {
    std::vector<Ref<Collider>> contacts;
    // The collider keeps its shape, which is shaped anew only once the body has been pushed out of something.
    const Shape& ownShape = own.WorldShape();
    bool isPushed = false;
    for (const ColliderSet::Entry& entry : WorldState<ColliderSet>().Entries()) {
        Collider& other = *entry.collider;
        if (other.isTrigger || other.Object().IsWithin(Object())) continue;
        // Called for its effect alone: it renews the shape that ownShape refers to after the
        // previous push, so that this collider is tested against the corrected position.
        if (std::exchange(isPushed, false)) own.WorldShape();
        // Bodies pass through one another, so one that lies close is let be before the costly test of overlap.
        const Shape& otherShape = other.WorldShape();
        if (!BoundsOverlap(ownShape, otherShape) || IsMovingBody(other)) continue;
        const std::optional<Penetration> contact = Penetrate(ownShape, otherShape);
        if (!contact) continue;
        isPushed = true;
        Object().SetPosition(Object().Position() + contact->normal * contact->depth);
        Rebound(contact->normal);
        contacts.emplace_back(other);
    }
    return contacts;
}

void Rigidbody::Rebound(Vec3 normal) {
    // The normal points out of the surface, so a positive speed means moving into it. With
    // velocity (3, -4, 0), normal (0, 1, 0), friction 0.6 and bounciness 0.5, the impact speed is
    // 4, sliding slows from 3 by 2.4 to 0.6, and the body leaves at (0.6, 2, 0).
    const float impactSpeed = -glm::dot(velocity, normal);
    if (impactSpeed <= 0) return;
    const Vec3 sliding = MoveTowards(velocity + normal * impactSpeed, Vec3(0), friction * impactSpeed);
    velocity = sliding + normal * (impactSpeed > slowestBounce ? impactSpeed * bounciness : 0);
}

/*
 * Switches on the two halves' shards and lays the collision floor at the bottom of the screen. It
 * needs all three children and a BottomCollider that has already measured its position, as PosY is
 * 0 until then.
 */
#include "board/effects/GlacierSpikeEffect.h"

#include "board/effects/BottomCollider.h"
#include "engine/Engine.h"

REGISTER_TYPE(GlacierSpikeEffect, DestroyEffect);

void GlacierSpikeEffect::Describe(TypeBuilder<GlacierSpikeEffect>& type) {
    type.Method("StartParticles", &GlacierSpikeEffect::StartParticles);
}

void GlacierSpikeEffect::StartParticles() {
    const Vec3 upright{270, 0, 0};
    for (const char* name : {"Break1", "Break2"}) {
        SceneObject& shards = *Object().FindChild(name);
        shards.SetActive(true);
        shards.SetEulerAngles(shards.LocalEulerAngles() + upright);
    }
    SceneObject& floor = *Object().FindChild("Collision");
    floor.SetPosition({floor.Position().x, BottomCollider::Instance()->PosY(), floor.Position().z});
}

/*
 * Instantiates the effect under the same parent as the given object and has it destroyed after its
 * lifetime, either at once or from a delayed routine.
 */
#include "rooms/characters/VeylaIceEffect.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

REGISTER_TYPE(VeylaIceEffect, Component);

void VeylaIceEffect::Describe(TypeBuilder<VeylaIceEffect>& type) {
    type.Field("effectPrefab", &VeylaIceEffect::effectPrefab)
        .Field("delay", &VeylaIceEffect::delay)
        .Field("lifeTime", &VeylaIceEffect::lifeTime)
        .Field("myFsm", &VeylaIceEffect::myFsm);
}

void VeylaIceEffect::CreateIceEffect(const Ref<SceneObject>& parentObj) {
    if (delay > 0) {
        StartRoutine(CreateAfterDelay(parentObj));
    } else {
        CreateBeside(*parentObj);
    }
}

Routine VeylaIceEffect::CreateAfterDelay(Ref<SceneObject> parentObj) {
    co_await Seconds{delay};
    // Checked after the wait, as the state or the object may be gone by then; without a graph,
    // only the object counts.
    const bool isStillWanted = !myFsm || myFsm->CurrentState().name == "Look at items New";
    if (isStillWanted && parentObj) CreateBeside(*parentObj);
}

void VeylaIceEffect::CreateBeside(const SceneObject& object) const {
    Instantiate(effectPrefab, object.Parent())->DestroyAfter(lifeTime);
}

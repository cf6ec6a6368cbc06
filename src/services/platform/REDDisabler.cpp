/*
 * Applies the changes listed in the component's fields in a single pass as it wakes: objects off,
 * behaviours removed, objects on, objects moved. No condition is tested first, so having the
 * component in a scene is what turns the changes on.
 */
#include "services/platform/REDDisabler.h"

#include "engine/Engine.h"

REGISTER_TYPE(REDDisabler, Component);

void REDDisabler::Describe(TypeBuilder<REDDisabler>& type) {
    type.Field("disableObjects", &REDDisabler::disableObjects);
    type.Field("destroyBehaviours", &REDDisabler::destroyBehaviours);
    type.Field("enableObjects", &REDDisabler::enableObjects);
    type.Field("repositionObjects", &REDDisabler::repositionObjects);
    type.Field("repositionObjectsPos", &REDDisabler::repositionObjectsPos);
    type.Field("landscapeDefaultStoreItem", &REDDisabler::landscapeDefaultStoreItem);
    type.Field("landscapeREDStoreItem", &REDDisabler::landscapeREDStoreItem);
}

void REDDisabler::OnWake() {
    for (const Ref<SceneObject>& disabled : disableObjects) {
        if (disabled) disabled->SetActive(false);
    }
    for (const Ref<Component>& behaviour : destroyBehaviours) {
        if (behaviour) behaviour->RemoveComponent();
    }
    // Comes after the switching off, so an object in both lists ends up active.
    for (const Ref<SceneObject>& enabledObject : enableObjects) {
        if (enabledObject) enabledObject->SetActive(true);
    }
    // Pairs by index up to the shorter list. Each position replaces the local one and is not added
    // to it.
    for (std::size_t i = 0; i < std::min(repositionObjects.size(), repositionObjectsPos.size()); ++i) {
        if (repositionObjects[i]) repositionObjects[i]->SetLocalPosition(repositionObjectsPos[i]);
    }
}

/*
 * Sets the active state of a list of objects once, on waking, and can first keep its own object
 * alive across scene changes.
 */
#include "ui/layout/SetActivePlatformGameObj.h"

#include "engine/Engine.h"

REGISTER_TYPE(SetActivePlatformGameObj, Component);

void SetActivePlatformGameObj::Describe(TypeBuilder<SetActivePlatformGameObj>& type) {
    type.Field("dontDestroyOnLoad", &SetActivePlatformGameObj::dontDestroyOnLoad);
    type.Field("setToActive", &SetActivePlatformGameObj::setToActive);
    type.Field("androidGameObjects", &SetActivePlatformGameObj::androidGameObjects);
}

void SetActivePlatformGameObj::OnWake() {
    if (dontDestroyOnLoad) Object().KeepAcrossScenes();
    for (const Ref<SceneObject>& target : androidGameObjects) {
        // Empty entries in the list are skipped.
        if (target) target->SetActive(setToActive);
    }
}

/*
 * Settles, as components wake, which objects outlive a scene load and which are destroyed at once.
 * The keeping classes differ in whether they first detach their object from its parent.
 */
#include "core/singletons/Lifetime.h"

#include "engine/widgets/Widget.h"

REGISTER_TYPE(DontDestroyOnLoad, Component);
REGISTER_TYPE(DontDestroyDummy, Component);
REGISTER_TYPE(Ombrel::Core::Utils::Persistent, DontDestroyDummy);
REGISTER_TYPE(DestroyOnAndroid, Component);
REGISTER_TYPE(DestroyOnNotAndroidIPhone, Component);

void DontDestroyOnLoad::MoveToRoot(SceneObject& object) {
    if (object.Parent()) {
        object.SetParent(nullptr, object.GetComponent<Widget>() ? Keep::LocalPose : Keep::WorldPose);
    }
}

void DontDestroyOnLoad::OnWake() {
    // Detaching comes first, so that only this object's own branch is kept and not the whole tree
    // it hung in.
    ReparentToRoot();
    Object().KeepAcrossScenes();
}

void DestroyOnAndroid::Describe(TypeBuilder<DestroyOnAndroid>& type) {
    type.Field("objectsToDestroy", &DestroyOnAndroid::objectsToDestroy);
}

void DestroyOnAndroid::OnWake() {
    for (const Ref<SceneObject>& unwanted : objectsToDestroy) {
        if (unwanted) {
            unwanted->DestroyNow();
        }
    }
}

void DestroyOnNotAndroidIPhone::Describe(TypeBuilder<DestroyOnNotAndroidIPhone>& type) {
    type.Field("objToDestroy", &DestroyOnNotAndroidIPhone::objToDestroy);
}

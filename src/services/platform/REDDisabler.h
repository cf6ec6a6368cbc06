/*
 * Declares a component that carries the lists of what to change in its scene, along with
 * references to two store items, of which the default one can be read from outside.
 */
#pragma once

#include "engine/world/Component.h"

/// Applies one fixed set of changes to its scene as it wakes.
class REDDisabler : public Component {
public:
    static void Describe(TypeBuilder<REDDisabler>& type);

    const Ref<SceneObject>& LandscapeDefaultItem() const { return landscapeDefaultStoreItem; }

private:
    void OnWake() override;

    std::vector<Ref<SceneObject>> disableObjects;
    std::vector<Ref<Component>> destroyBehaviours;
    std::vector<Ref<SceneObject>> enableObjects;
    std::vector<Ref<SceneObject>> repositionObjects;
    std::vector<Vec3> repositionObjectsPos;
    Ref<SceneObject> landscapeDefaultStoreItem;
    Ref<SceneObject> landscapeREDStoreItem;
};

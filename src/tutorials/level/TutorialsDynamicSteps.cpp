/*
 * Gives access to one shared component for extra level steps, creating its object from a prefab,
 * or empty, when none exists.
 */
#include "tutorials/level/TutorialsDynamicSteps.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"

REGISTER_TYPE(TutorialsDynamicSteps, Component);

Ref<TutorialsDynamicSteps> TutorialsDynamicSteps::Instance() {
    // OnWake fills this, so the function itself never assigns it.
    if (instance) return instance;
    const Loaded<SceneObject> original = Resources::Load<SceneObject>("Game/Prefabs/Tutorials/DynamicTutorials");
    const Ref<SceneObject> object = original ? Instantiate(original) : SceneObject::Create("DynamicTutorials");
    const Ref<TutorialsDynamicSteps> steps = object->GetComponent<TutorialsDynamicSteps>();
    return steps ? steps : object->AddComponent<TutorialsDynamicSteps>();
}

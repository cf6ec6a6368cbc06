/*
 * Offers three methods by name, two of which look a child up by its path and switch it on or off.
 */
#include "ui/components/CustomAnimationEvents.h"

#include "engine/Engine.h"

REGISTER_TYPE(CustomAnimationEvents, Component);

void CustomAnimationEvents::Describe(TypeBuilder<CustomAnimationEvents>& type) {
    type.Method("SetActive", &CustomAnimationEvents::SetActive);
    type.Method("EnableChild", &CustomAnimationEvents::EnableChild);
    type.Method("DisableChild", &CustomAnimationEvents::DisableChild);
}

void CustomAnimationEvents::SetChildActive(const std::string& path, bool active) const {
    if (const Ref<SceneObject> child = Object().FindChild(path)) {
        child->SetActive(active);
    } else {
        // A path that finds nothing is logged and changes nothing.
        Log::Error("{} not found!!!", path);
    }
}

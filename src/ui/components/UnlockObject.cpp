#include "ui/components/UnlockObject.h"

#include "engine/Engine.h"

REGISTER_TYPE(UnlockObject, Component);
REGISTER_TYPE(UnlockSystem, Component);

void UnlockObject::Describe(TypeBuilder<UnlockObject>& type) {
    type.Field("title", &UnlockObject::title);
    type.Field("icon", &UnlockObject::icon);
}

void UnlockSystem::Describe(TypeBuilder<UnlockSystem>& type) {
    type.Field("iconName", &UnlockSystem::iconName);
    type.Field("textKey", &UnlockSystem::textKey);
}

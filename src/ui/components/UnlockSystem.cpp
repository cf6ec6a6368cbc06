/*
 * Describes the notice's two strings to the type system by name.
 */
#include "ui/components/UnlockSystem.h"

#include "engine/Engine.h"

REGISTER_TYPE(UnlockSystem, Component);

void UnlockSystem::Describe(TypeBuilder<UnlockSystem>& type) {
    type.Field("iconName", &UnlockSystem::iconName);
    type.Field("textKey", &UnlockSystem::textKey);
}

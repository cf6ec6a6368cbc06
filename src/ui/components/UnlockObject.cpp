/*
 * Describes the row's two widgets to the type system by name.
 */
#include "ui/components/UnlockObject.h"

#include "engine/Engine.h"

REGISTER_TYPE(UnlockObject, Component);

void UnlockObject::Describe(TypeBuilder<UnlockObject>& type) {
    type.Field("title", &UnlockObject::title);
    type.Field("icon", &UnlockObject::icon);
}

/*
 * Registers the component and binds maxHP, so that described data can set it.
 */
#include "features/objects/fireworks_wheel/FireworksTileHPController.h"

REGISTER_TYPE(FireworksTileHPController, Component);

void FireworksTileHPController::Describe(TypeBuilder<FireworksTileHPController>& type) {
    type.Field("maxHP", &FireworksTileHPController::maxHP);
}

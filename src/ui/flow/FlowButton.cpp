/*
 * Describes the two fields shared by side buttons to the type system.
 */
#include "ui/flow/FlowButton.h"

#include "engine/Engine.h"

REGISTER_TYPE(FlowButton, Component);

void FlowButton::Describe(TypeBuilder<FlowButton>& type) {
    type.Field("autoActivate", &FlowButton::autoActivate).Field("id", &FlowButton::id);
}

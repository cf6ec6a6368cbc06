/*
 * Registers the component and exposes its two settings under their field names.
 */
#include "services/platform/Pauser.h"

#include "engine/Engine.h"

REGISTER_TYPE(Pauser, Component);

void Pauser::Describe(TypeBuilder<Pauser>& type) {
    type.Field("fsm", &Pauser::fsm).Field("pauseEvent", &Pauser::pauseEvent);
}

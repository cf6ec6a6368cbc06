/*
 * Registers the flow button and its click method, which does nothing.
 */
#include "economy/store/StarterPackButton.h"

#include "engine/Engine.h"

REGISTER_TYPE(StarterPackButton, FlowButton);

void StarterPackButton::Describe(TypeBuilder<StarterPackButton>& type) {
    type.Method("OnClick", &StarterPackButton::OnClick);
}

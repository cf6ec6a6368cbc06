/*
 * Describes to the type system which anchor this is and its layout.
 */
#include "ui/flow/AnchorButton.h"

#include "engine/Engine.h"

REGISTER_TYPE(AnchorButton, Component);

void AnchorButton::Describe(TypeBuilder<AnchorButton>& type) {
    type.Field("anchorType", &AnchorButton::anchorType).Field("layoutGroup", &AnchorButton::layoutGroup);
}

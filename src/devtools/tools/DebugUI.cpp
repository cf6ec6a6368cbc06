/*
 * Switches the assigned object off in production, on wake and again at start.
 */
#include "devtools/tools/DebugUI.h"

#include "config/GameConstants.h"
#include "engine/Engine.h"

REGISTER_TYPE(DebugUI, Component);

void DebugUI::Describe(TypeBuilder<DebugUI>& type) { type.Field("debugObject", &DebugUI::debugObject); }

// Never switches the object back on; an unset debugObject is skipped.
void DebugUI::HandleVisibility() {
    if (GameConstants::IsProduction() && debugObject) debugObject->SetActive(false);
}

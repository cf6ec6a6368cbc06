/*
 * Registers TolvDevelopmentLabel as a Component type, with no fields described.
 */
#include "devtools/tools/TolvDevelopmentLabel.h"

#include "engine/Engine.h"

REGISTER_TYPE(TolvDevelopmentLabel, Component);

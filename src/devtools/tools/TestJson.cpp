/*
 * Registers TestJson as a Component type, with no fields described.
 */
#include "devtools/tools/TestJson.h"

#include "engine/Engine.h"

REGISTER_TYPE(TestJson, Component);

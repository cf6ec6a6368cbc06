/*
 * Registers the component, whose whole behaviour stands in the header.
 */
#include "services/platform/PlatformDependantResourcesUnload.h"

#include "engine/Engine.h"

REGISTER_TYPE(PlatformDependantResourcesUnload, Component);

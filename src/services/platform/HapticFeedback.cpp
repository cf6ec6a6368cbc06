/*
 * Registers the component type, whose Trigger accepts any feedback type and does nothing.
 */
#include "services/platform/HapticFeedback.h"

REGISTER_TYPE(HapticFeedback, Component);

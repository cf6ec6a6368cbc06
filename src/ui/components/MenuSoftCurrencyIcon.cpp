/*
 * Registers a component with no fields or behaviour of its own.
 */
#include "ui/components/MenuSoftCurrencyIcon.h"

#include "engine/Engine.h"

REGISTER_TYPE(MenuSoftCurrencyIcon, Component);

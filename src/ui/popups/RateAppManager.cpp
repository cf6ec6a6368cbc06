/*
 * Registers the switched-off rating prompt's two types under their base types.
 */
#include "ui/popups/RateAppManager.h"

REGISTER_TYPE(RateAppManager, Component);
REGISTER_TYPE(RateUsPopup, MessagePopup);

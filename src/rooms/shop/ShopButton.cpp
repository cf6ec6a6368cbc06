/*
 * Registers the shop's card base, whose subclasses must supply UpdateUI.
 */
#include "rooms/shop/ShopButton.h"

#include "engine/Engine.h"

REGISTER_TYPE(ShopButton, Component);

#pragma once

#include "engine/world/Component.h"

/// Marks the menu's coin counter, to which the room's coins fly.
class MenuSoftCurrencyIcon : public Component {};

#pragma once

#include "engine/base/NamedEnum.h"

/// Where an item may stand; it comes from the catalogue.
NAMED_ENUM(BuildingFunction, Ground, GroundSurface, Ornament, Wall, Ceiling, Ladder);

/// Which spawn points suit an item; it is set on the item's template.
NAMED_ENUM(BuildingType, Table, Chair, Ornament, GeneralGround, Curtains, Mirror, CeilingItem, Ladder);

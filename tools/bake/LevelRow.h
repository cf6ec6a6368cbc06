#pragma once

#include "engine/base/Json.h"

/// A row as the game's tables hold it, with every value a text. Throws when it is no object.
Json TableRow(const Json& source);

/// The table row of a level's source. Throws when a member is missing or its grids are not rectangles of one size.
Json LevelRow(const Json& source, int number);

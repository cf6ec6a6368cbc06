#pragma once

#include "engine/world/Component.h"

namespace BrimoraTools {

/// Calls back on the first later frame in which the board is stable.
Routine WaitForStableBoard(Callback onStableBoard);

}  // namespace BrimoraTools

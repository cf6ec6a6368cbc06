#pragma once

#include "engine/base/Event.h"

class BasicItem;

namespace BoosterEvents {

/// Raised as any booster starts its work; `BasicItem::OnStartUsingAnyItem` names it. It is declared below the boosters
/// so that a limit, which they stand on, can start its clock at a booster without knowing them.
inline Event<BasicItem&> startUsingAnyItem;

}  // namespace BoosterEvents

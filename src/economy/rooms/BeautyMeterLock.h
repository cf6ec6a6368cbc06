#pragma once

#include "core/utilities/Hold.h"

/// One count on the beauty meter's lock. While any is held, the recalculation of the open room's beauty waits, so that
/// the meter's numbers change as its points land; it runs when the last one is given back. The editor and the shop hold
/// one from before an item is placed or stored until its points are on their way. Outside a room it holds nothing.
struct BeautyMeterLock : Hold {
    BeautyMeterLock();
};

/*
 * Takes its count from the current room host when constructed.
 */
#include "economy/rooms/BeautyMeterLock.h"

#include "economy/RoomHost.h"

BeautyMeterLock::BeautyMeterLock() : Hold(RoomHost::Current().LockBeautyMeter()) {}

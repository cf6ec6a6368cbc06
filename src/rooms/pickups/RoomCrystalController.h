#pragma once

#include "rooms/pickups/RoomRewardController.h"

/// A pickup of crystals.
class RoomCrystalController : public RoomRewardController {
protected:
    void GiveRewardToUser() override;
};

#pragma once

#include "rooms/pickups/RoomRewardController.h"

/// A pickup of coins.
class RoomCoinController : public RoomRewardController {
protected:
    void GiveRewardToUser() override;
};

/*
 * Puts a star's six rewards into a vector in slot order and passes it to the inherited overload.
 */
#include "rooms/stars/StarRewardUIGroup.h"

#include "engine/Engine.h"

REGISTER_TYPE(StarRewardUIGroup, RewardUIGroup);

void StarRewardUIGroup::SetRewards(const StarUnlockRewards& star) {
    SetRewards(
        std::vector{star.softCurrency, star.hardCurrency, star.powerup1, star.powerup2, star.powerup3, star.powerup4});
}

/*
 * Pays out by moving rewardValue from the ground crystals to the hard currency balance, undoing
 * what SavePendingReward added, then destroys the pickup.
 */
#include "rooms/pickups/RoomCrystalController.h"

#include "economy/GameManager.h"

REGISTER_TYPE(RoomCrystalController, RoomRewardController);

void RoomCrystalController::GiveRewardToUser() {
    const Ref<GameManager> game = GameManager::Instance();
    game->SetGroundCrystals(game->GroundCrystals() - rewardValue);
    game->AddHardCurrency(rewardValue, "Crystals");
    DestroySelf();
}

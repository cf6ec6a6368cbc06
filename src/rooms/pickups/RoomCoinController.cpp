/*
 * Pays out by moving rewardValue from the ground coins to the balance, which undoes what
 * SavePendingReward added, then destroys the pickup.
 */
#include "rooms/pickups/RoomCoinController.h"

#include "economy/GameManager.h"

REGISTER_TYPE(RoomCoinController, RoomRewardController);

void RoomCoinController::GiveRewardToUser() {
    const Ref<GameManager> game = GameManager::Instance();
    game->SetGroundCoins(game->GroundCoins() - rewardValue);
    game->AddCoins(rewardValue, "Coins");
    DestroySelf();
}

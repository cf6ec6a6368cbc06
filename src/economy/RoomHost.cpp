/*
 * Keeps the current room host in world state, beginning with the base class, so callers get its
 * empty answers until another is installed. Installing replaces and destroys the previous host, so
 * a reference from `Current` must not be kept across it.
 */
#include "economy/RoomHost.h"

#include "economy/GameManager.h"
#include "economy/Saturated.h"

namespace {

struct InstalledHost {
    std::unique_ptr<RoomHost> host = std::make_unique<RoomHost>();
};

}  // namespace

RoomHost& RoomHost::Current() { return *WorldState<InstalledHost>().host; }

void RoomHost::Install(std::unique_ptr<RoomHost> host) { WorldState<InstalledHost>().host = std::move(host); }

// With nowhere to lie, the value is credited by the next set-up.
void RoomHost::GivePickups(int /*count*/, int value, RewardType currency) {
    const Ref<GameManager> game = GameManager::Instance();
    if (currency == RewardType::SoftCurrency) {
        // Widened before adding: 2,147,483,647 plus 5 stays at the largest `int` instead of
        // overflowing.
        game->SetGroundCoins(Saturated(std::int64_t{game->GroundCoins()} + value));
    } else {
        game->SetGroundCrystals(Saturated(std::int64_t{game->GroundCrystals()} + value));
    }
}

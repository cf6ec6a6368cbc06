/*
 * Turns a reward into what the player receives: a balance change, pickups in the room, rows in the
 * inbox, powerups or an item. GiveReward makes that choice for one type and amount, and
 * GiveRewards feeds it a bundle field by field. CleanupGroundRewards moves ground currency that
 * the room no longer has queued into the balances. ReimburseDeletedItems compares the player's
 * worth with a figure for the level and pays through GiveReward.
 */
#include "content/QuillaryAssetBundleManager.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/RoomHost.h"
#include "economy/Saturated.h"
#include "economy/inbox/InboxManager.h"
#include "economy/rewards/RewardTweener.h"
#include "economy/rooms/ItemPurchase.h"
#include "engine/widgets/Widget.h"
#include "save/SaveMigrationManager.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/flow/FlowButtonManager.h"

namespace {

constexpr int coinPickupCount = 4;

// Small amounts get one pickup per crystal up to 5, so 3 crystals give 3 and 60 give 5. Above 60
// the count grows slowly with the power 0.4: 100 crystals give 6, and 1000 give 15, the cap.
int CrystalPickupCount(int amount) {
    if (amount <= 60) return std::min(amount, 5);
    return std::min(15, TruncateToInt(std::pow(static_cast<float>(amount), 0.4f)));
}

void PostToInbox(const InboxRowData& row, int copies) {
    for (int i = 0; i < copies; ++i) InboxManager::Instance()->InboxData().Add(row);
    // The layout is refreshed once, after all the rows are in, and only if the button manager
    // exists.
    if (FlowButtonManager::Exists()) FlowButtonManager::Instance()->InitLayout();
}

}  // namespace

void GameManager::GiveReward(RewardType type, int amount, Location location, const std::string& reason,
                             bool isPlayingVFX, bool isBought, const std::string& itemPrefabId) {
    // GiveRewards relies on this test, as it passes on the empty fields of a bundle too.
    if (amount <= 0) return;
    // Pickups need a room to lie in, so outside the castle a currency goes straight to the balance
    // even when effects are asked for.
    const bool asPickups = isPlayingVFX && IsInCastle();
    switch (type) {
        case RewardType::SoftCurrency:
            // On the pickup path the balance is not touched here, and the reason is not passed on.
            if (asPickups) return RoomHost::Current().GivePickups(coinPickupCount, amount, type);
            return AddCoins(amount, reason);
        case RewardType::HardCurrency:
            if (asPickups) return RoomHost::Current().GivePickups(CrystalPickupCount(amount), amount, type);
            return AddHardCurrency(amount, reason, 1, isBought);
        case RewardType::Lives: return PostToInbox({InboxRowData::Type::Life}, amount);
        case RewardType::InfiniteLives:
            // The amount travels as the text of a single row, whereas plain lives get one row
            // each: 3 lives make 3 rows, an infinite-lives reward of 3 makes one row with "3".
            return PostToInbox({InboxRowData::Type::InfiniteLives, std::to_string(amount)}, 1);
        case RewardType::PowerupHammer: return AddPowerups(Powerups::Hammer, amount, location, false);
        case RewardType::PowerupColorBomb: return AddPowerups(Powerups::ColorBomb, amount, location, false);
        case RewardType::PowerupDirectional: return AddPowerups(Powerups::Directional, amount, location, false);
        case RewardType::PowerupBomb: return AddPowerups(Powerups::Bomb, amount, location, false);
        case RewardType::BuildableObject: return ItemPurchase::Give(itemPrefabId);
        default: Log::Warning("[GameManager] Trying to claim an unknown reward type : {}", EnumName(type));
    }
}

void GameManager::GiveRewards(const Rewards& rewards, Location location, const std::string& reason, bool isPlayingVFX,
                              bool isBought) {
    // Ties the numbered powerup fields to their kinds. The grants are made in this order, and a
    // new field of Rewards is handed out only once it has a row here.
    const std::pair<RewardType, int> grants[] = {
        {RewardType::HardCurrency, rewards.hardCurrency},
        {RewardType::SoftCurrency, rewards.softCurrency},
        {RewardType::Lives, rewards.lives},
        {RewardType::PowerupHammer, rewards.powerup1},
        {RewardType::PowerupColorBomb, rewards.powerup2},
        {RewardType::PowerupDirectional, rewards.powerup3},
        {RewardType::PowerupBomb, rewards.powerup4},
        {RewardType::InfiniteLives, rewards.infiniteLives},
    };
    for (const auto& [type, amount] : grants) GiveReward(type, amount, location, reason, isPlayingVFX, isBought);
}

void GameManager::CleanupGroundRewards() {
    // What the room still has to spawn stays counted as ground coins. With 50 on the ground and 20
    // queued, 30 are credited and 20 remain.
    if (const int queued = RoomHost::Current().CoinsToSpawn(); groundCoins > queued) {
        AddCoins(groundCoins - queued, "GroundCoins");
        SetGroundCoins(queued);
    }
    if (const int queued = RoomHost::Current().CrystalsToSpawn(); groundCrystals > queued) {
        AddHardCurrency(groundCrystals - queued, "GroundCrystals");
        SetGroundCrystals(queued);
    }
}

void GameManager::ReimburseDeletedItems() {
    if (ConfigManager::General().GetString("REIMBURSE_DELETED_ITEMS_ENABLED") != "TRUE") return;
    // Looked up under the level before the current one; without an entry for it nothing is paid.
    const auto expected = SaveMigrationManager::ScPerLevel().find(playerLevel - 1);
    if (expected == SaveMigrationManager::ScPerLevel().end()) return;
    const std::int64_t worth = std::int64_t{playerCoins} + roomSelection->CalculateOwnedItemSoftCurrencyValue();
    // Worth is the coins in hand plus the coin value of the owned items. Reaching the average is
    // enough to get nothing, but a player below it is raised towards the high figure.
    if (worth >= expected->second.averageSC) return;

    const std::int64_t shortfall = expected->second.highSC - worth;
    // Goes up to the next multiple of ten, and a full ten further when already on one: a shortfall
    // of 123 pays 130, and so does 120.
    const int amount = Saturated(shortfall - shortfall % 10 + 10);
    GiveReward(RewardType::SoftCurrency, amount, Location::Room, "DeletedItemsReimbursement", false, false);
    AnalyticManager::Instance()->DeletedItemsReimbursement(amount);
}

// Only the show: no balance changes here. Nothing is played when the counter is not in the scene
// or the amount is not positive.
void GameManager::RewardTweenerVFX(int amount) {
    const Ref<SceneObject> icon = SceneObject::Find("HardCIcon");
    const Ref<Widget> counter = icon ? icon->GetComponent<Widget>() : nullptr;
    if (!counter || amount <= 0) return;
    const Ref<SceneObject> flight =
        Instantiate(QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("RewardTweener"));
    const Rect onScreen = counter->ScreenRect();
    // The flight ends at the middle of the counter's right edge, converted from screen coordinates
    // into the flight's own.
    const Vec2 target = flight->GetComponent<Widget>()->ScreenToLocal({onScreen.Max().x, onScreen.Center().y});
    flight->GetComponent<RewardTweener>()->TriggerTweening(Vec3(0), Vec3(target, 0), std::min(amount, 5), 0.5f, 0.15f);
}

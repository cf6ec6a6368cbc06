/*
 * Derives beauty, stars, room unlocks and ownership from the rooms' saved layouts and the stored
 * items. RecalculateAllRoomUnlocks rebuilds the cached totals, and CheckIfRoomWillUnlock builds on
 * them, so it needs a recalculation first. Collections are judged against a separate saved list of
 * purchased ids, and CalculateCollectionsItems has to run before HasBoughtAllCollection can say
 * yes. A room's place in `scenes` is its index throughout.
 */
#include "economy/rooms/RoomSelection.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "economy/rooms/ItemInventory.h"
#include "economy/rooms/PrefabHelper.h"

namespace {

bool IsDeprecated(const std::string& prefabID) { return ConfigManager::DeprecatedItems().HasRessource(prefabID); }

}  // namespace

RoomSelection::RoomSelection(std::vector<std::string> scenes)
    : scenes(std::move(scenes)), itemsPurchased(GameConstants::SaveFileKeys::ItemsPurchasedPrefabIds) {}

std::string RoomSelection::GetStarEventName(int star, bool addRoomNumber) const {
    const std::string name = fmt::format("STAR_END0{}_ROOM", star);
    // Star 2 gives "STAR_END02_ROOM", and with room index 3 "STAR_END02_ROOM3".
    return addRoomNumber ? name + std::to_string(IndexOf(GameManager::Instance()->LastCastleScene())) : name;
}

void RoomSelection::GiveUserRewards(const StarUnlockRewards& rewards) {
    using enum GameConstants::Powerups;
    const Ref<GameManager> game = GameManager::Instance();
    const std::string reason = fmt::format("Room{}Star{}", rewards.room, rewards.star);
    game->AddCoins(rewards.softCurrency, reason);
    game->AddHardCurrency(rewards.hardCurrency, reason);
    // The star table numbers its boosters in another order than other rewards do.
    game->AddPowerups(ColorBomb, rewards.powerup1, GameManager::Location::Room, false);
    game->AddPowerups(Directional, rewards.powerup2, GameManager::Location::Room, false);
    game->AddPowerups(Bomb, rewards.powerup3, GameManager::Location::Room, false);
    game->AddPowerups(Hammer, rewards.powerup4, GameManager::Location::Room, false);
    // Rewards count rooms from 1, the game from 0: room 3 is passed as 2.
    game->UpdateRewardedNumberStarsPerRoom(rewards.room - 1, rewards.star);
}

int RoomSelection::IndexOf(std::string_view scene) const {
    const auto found = std::ranges::find(scenes, scene);
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

void RoomSelection::RecalculateAllRoomUnlocks() {
    const Ref<GameManager> game = GameManager::Instance();
    // The open room's latest change may still be waiting for the next frame's copy.
    game->SaveCreatedBuildings();
    // The totals are built up again from nothing, so repeated calls don't count a room twice.
    roomsData.clear();
    totalStars = 0;
    std::int64_t beauty = 0;
    for (const std::string& scene : scenes) {
        // Creates the entry even for a room without a layout, so each scene has one afterwards.
        RoomData& room = roomsData[scene];
        const std::optional<BuildingEntryList> layout = BuildingEntryList::ReadSaved(scene);
        if (!layout) continue;
        room.roomBeauty = GameManager::CalculateBuildingsBeauty(*layout);
        room.roomStars = game->CalculateRoomStars(scene, room.roomBeauty);
        totalStars += room.roomStars;
        beauty += room.roomBeauty;
        game->UpdateMaxNumberStarsPerRoom(IndexOf(scene), room.roomStars);
        // Checks the running total after each room: with 2 and 3 stars it asks for 2, then for 5.
        UpdateNewRoomsToUnlock();
    }
    // The balance covers placed items alone; the cumulative figure below adds those in storage.
    beautyPointsBalance = Saturated(beauty);
    cummulativeBeautyPoints = Saturated(beauty + ItemInventory::CalculateInventoryItemsBeautyPoints());
}

void RoomSelection::UpdateNewRoomsToUnlock() const {
    const Ref<GameManager> game = GameManager::Instance();
    const int roomCount = game->GetNumRoomsUnlockedForStars(totalStars);
    // Also prevents a lower star total from taking back rooms that are already unlocked.
    if (!UnlocksAnotherRoom(roomCount)) return;
    game->SetNumUnlockedRooms(roomCount);
    game->SetNewRoomToUnlock(roomCount);
}

// A preview that changes nothing. It swaps the open room's cached stars for those of its live
// layout: with 10 in total, 2 cached and 3 now, it asks for 11.
bool RoomSelection::CheckIfRoomWillUnlock() const {
    const Ref<GameManager> game = GameManager::Instance();
    const std::string& scene = game->LastCastleScene();
    const int starsNow =
        game->CalculateRoomStars(scene, GameManager::CalculateBuildingsBeauty(game->CreatedBuildings()));
    // A scene without an entry counts as 0, where at() alone would throw.
    const int starsBefore = roomsData.contains(scene) ? roomsData.at(scene).roomStars : 0;
    return UnlocksAnotherRoom(game->GetNumRoomsUnlockedForStars(totalStars - starsBefore + starsNow));
}

bool RoomSelection::UnlocksAnotherRoom(int roomCount) const {
    // With 4 rooms unlocked out of 6, counts of 5 and 6 qualify, but 4 and 7 don't.
    return roomCount > GameManager::Instance()->NumUnlockedRooms() && roomCount <= std::ssize(scenes);
}

std::set<std::string> RoomSelection::ItemsOwned() const {
    const std::vector<std::string> owned = OwnedItemIds();
    // The set drops repeated ids, so this tells what is owned and not how many.
    return {owned.begin(), owned.end()};
}

int RoomSelection::CalculateOwnedItemSoftCurrencyValue() const {
    std::int64_t value = 0;
    // Goes through the list with its repeats: two chairs of 100 coins are worth 200. Ids unknown
    // to the catalogue add nothing.
    for (const std::string& prefabID : OwnedItemIds()) {
        if (const ShopObject* item = GameManager::Instance()->Items().Find(prefabID)) value += item->cost;
    }
    return Saturated(value);
}

void RoomSelection::CalculateCollectionsItems() {
    itemCollectionCount.clear();
    for (const ShopObject& item : GameManager::Instance()->Items()) {
        // Ids without a collection part gather under the empty name.
        itemCollectionCount[PrefabHelper::PrefabIdToCollection(item.prefabID)].insert(item.prefabID);
    }
}

void RoomSelection::CalculateBoughtItems() {
    boughtItemCount.clear();
    // Only placed items count here; those in storage are left out.
    for (const std::string& prefabID : PlacedItemIds()) {
        boughtItemCount[PrefabHelper::PrefabIdToCollection(prefabID)].insert(prefabID);
    }
}

bool RoomSelection::HasBoughtAllCollection(const std::string& collection) const {
    const auto items = itemCollectionCount.find(collection);
    // With no purchases at all the answer is no, even for a collection that consists of deprecated
    // items.
    if (itemsPurchased.Value().empty() || items == itemCollectionCount.end()) return false;
    // Deprecated items are excused, so that a collection can still be completed without them.
    return std::ranges::all_of(items->second, [this](const auto& id) { return IsDeprecated(id) || HasPurchased(id); });
}

void RoomSelection::SaveItemPurchase(const std::string& prefabID) {
    // Each id is recorded once, however many pieces are bought, and only if the catalogue has it.
    if (GameManager::Instance()->Items().Find(prefabID) && !HasPurchased(prefabID)) itemsPurchased.Add(prefabID);
}

void RoomSelection::RemoveDeprecatedItemsFromItemsPurchased() {
    // The list is edited in place, so it has to be saved explicitly; when nothing was removed, the
    // write is skipped.
    if (std::erase_if(itemsPurchased.Value(), IsDeprecated) > 0) itemsPurchased.UpdateSave();
}

bool RoomSelection::HasPurchased(const std::string& prefabID) const {
    return std::ranges::count(itemsPurchased.Value(), prefabID) > 0;
}

// Reads the saved layouts, so a change in the open room shows up only once it has been saved. An
// item placed several times is listed several times.
std::vector<std::string> RoomSelection::PlacedItemIds() const {
    std::vector<std::string> ids;
    for (const std::string& scene : scenes) {
        const BuildingEntryList layout = BuildingEntryList::ReadSaved(scene).value_or(BuildingEntryList{});
        for (const BuildingEntryList::BuildingEntry& entry : layout.list) ids.push_back(entry.prefabID);
    }
    return ids;
}

std::vector<std::string> RoomSelection::OwnedItemIds() const {
    std::vector<std::string> ids = PlacedItemIds();
    // Stored items follow the placed ones, and repeats are kept for the value calculation.
    std::ranges::copy(ItemInventory::InventoryItems().list, std::back_inserter(ids));
    return ids;
}

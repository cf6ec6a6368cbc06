/*
 * Checks the price, hands over the item, takes the coins and marks the state for saving. The order
 * differs: a room purchase places the item before it pays, a storage purchase pays first. A
 * refused purchase returns an empty result and changes nothing.
 */
#include "economy/rooms/ItemPurchase.h"

#include "economy/GameManager.h"
#include "economy/rooms/ItemInventory.h"
#include "economy/rooms/PrefabHelper.h"
#include "save/SaveKeys.h"

namespace {

/// The catalogue's entry of the item, or null; the purchase is refused when the entry costs more than the player has.
bool FindAffordable(const std::string& prefabID, const ShopObject*& entry) {
    // An unknown id also passes, with a null entry; BuyIntoRoom then places it free, while
    // BuyIntoStorage refuses it.
    entry = GameManager::Instance()->Items().Find(prefabID);
    if (!entry || ItemPurchase::CanAfford(*entry)) return true;
    Log::Warning("[ItemPurchase] {} costs more coins than the player has", prefabID);
    return false;
}

}  // namespace

ItemPurchase ItemPurchase::BuyIntoRoom(const std::string& prefabID, const Placement& place) {
    const ShopObject* entry = nullptr;
    if (!FindAffordable(prefabID, entry)) return {};
    GameManager& player = *GameManager::Instance();
    ItemPurchase purchase;
    // Must precede the save below, which is meant to include the new item.
    purchase.placed = place();
    // The layout goes into the save at once, before the coins move.
    player.SaveCreatedBuildings();
    if (!entry) return purchase;
    SaveKeys::NumItemPurchased.Increment();
    // Spending is a negative addition: a cost of 120 adds -120.
    player.AddCoins(-entry->cost, prefabID, 1, PrefabHelper::PrefabIdToCollection(prefabID));
    purchase.item = entry;
    player.SetDirty();
    return purchase;
}

ItemPurchase ItemPurchase::BuyIntoStorage(const std::string& prefabID) {
    const ShopObject* entry = nullptr;
    if (!FindAffordable(prefabID, entry) || !entry) return {};
    GameManager& player = *GameManager::Instance();
    player.AddCoins(-entry->cost, prefabID);
    ItemInventory::AddInventoryItem(prefabID);
    ItemPurchase purchase;
    purchase.item = entry;
    player.SetDirty();
    return purchase;
}

void ItemPurchase::Give(const std::string& prefabID) {
    // The id is not looked up, so one that the catalogue lacks is stored too.
    ItemInventory::AddInventoryItem(prefabID);
    GameManager::Instance()->SetDirty();
}

// The exact price is enough.
bool ItemPurchase::CanAfford(const ShopObject& item) { return GameManager::Instance()->Coins() >= item.cost; }

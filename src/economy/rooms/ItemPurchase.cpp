#include "economy/rooms/ItemPurchase.h"

#include "economy/GameManager.h"
#include "economy/RoomHost.h"
#include "economy/rooms/ItemInventory.h"
#include "economy/rooms/PrefabHelper.h"
#include "save/SaveKeys.h"

ItemPurchase ItemPurchase::Buy(const std::string& prefabID, Into into) {
    GameManager& player = *GameManager::Instance();
    const ShopObject* entry = player.Items().Find(prefabID);
    if (entry && !CanAfford(*entry)) {
        Log::Warning("[ItemPurchase] {} costs more coins than the player has", prefabID);
        return {};
    }

    ItemPurchase purchase;
    if (into == Into::Room) {
        purchase.placed = RoomHost::Current().PlacePurchasedBuilding();
        // The layout goes into the save at once, before the coins move.
        player.SaveCreatedBuildings();
        if (!entry) return purchase;
        SaveKeys::NumItemPurchased.Increment();
        player.AddCoins(-entry->cost, prefabID, 1, PrefabHelper::PrefabIdToCollection(prefabID));
    } else {
        if (!entry) return purchase;
        player.AddCoins(-entry->cost, prefabID);
        ItemInventory::AddInventoryItem(prefabID);
    }
    purchase.item = entry;
    player.SetDirty();
    return purchase;
}

void ItemPurchase::Give(const std::string& prefabID) {
    ItemInventory::AddInventoryItem(prefabID);
    GameManager::Instance()->SetDirty();
}

bool ItemPurchase::CanAfford(const ShopObject& item) { return GameManager::Instance()->Coins() >= item.cost; }

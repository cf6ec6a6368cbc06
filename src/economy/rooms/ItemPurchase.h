#pragma once

#include <functional>

#include "economy/rooms/PlacedItem.h"
#include "economy/rooms/ShopObject.h"

/// How an item becomes the player's: bought with coins, for the open room or for storage, or given as a reward.
/// It is the one place where an item is paid for, so that its price is taken once and the purchase counted once.
class ItemPurchase {
public:
    /// Makes the item that the editor previews part of the room and of its layout, and gives what now stands there;
    /// null when there is nothing to place.
    using Placement = std::function<Ref<PlacedItem>()>;

    /// Checks that the coins suffice, then places the item and saves the room's layout at once; takes the price, counts
    /// the purchase and leaves the rest of the state to be saved with the next frame. An item that the catalogue lacks
    /// is placed for nothing, and the result then names no item.
    static ItemPurchase BuyIntoRoom(const std::string& prefabID, const Placement& place);
    /// Checks that the coins suffice, takes the price and stores a piece of the item.
    static ItemPurchase BuyIntoStorage(const std::string& prefabID);
    /// Stores a piece of the item, at no price.
    static void Give(const std::string& prefabID);
    static bool CanAfford(const ShopObject& item);

    /// The catalogue's entry of what was paid for; null when nothing was.
    const ShopObject* item = nullptr;
    /// What now stands in the room.
    Ref<PlacedItem> placed;
};

#pragma once

#include "economy/rooms/PlacedItem.h"
#include "economy/rooms/ShopObject.h"

/// How an item becomes the player's: bought with coins, for the open room or for storage, or given as a reward.
/// It is the one place where an item is paid for, so that its price is taken once and the purchase counted once.
class ItemPurchase {
public:
    enum class Into { Room, Storage };

    /// Checks that the coins suffice, then has the room place the item that the editor previews and saves the room's
    /// layout at once, or stores a piece; takes the price, counts a placed purchase and leaves the rest of the state to
    /// be saved with the next frame. An item that the catalogue lacks is placed for nothing, and the result then names
    /// no item.
    static ItemPurchase Buy(const std::string& prefabID, Into into);
    /// Stores a piece of the item, at no price.
    static void Give(const std::string& prefabID);
    static bool CanAfford(const ShopObject& item);

    /// The catalogue's entry of what was paid for; null when nothing was.
    const ShopObject* item = nullptr;
    /// What now stands in the room.
    Ref<PlacedItem> placed;
};

#pragma once

#include <vector>

#include "economy/rooms/ShopObject.h"

template <class T>
class TypeBuilder;

/// Item ids in order; one may occur many times.
struct ItemPrefabIds {
    static void Describe(TypeBuilder<ItemPrefabIds>& type);

    std::vector<std::string> list;
};

/// The items that the player has put in storage, and those that the shop still marks as new.
namespace ItemInventory {

const ItemPrefabIds& NewItemsUnlocked();
const ItemPrefabIds& InventoryItems();
void SaveUnlockedItemData();
void SaveInventoryItemData();
/// Both lists are read from the player's state again at their next use.
void ForgetLists();

bool IsUnlocked(const ShopObject& item);
bool IsNewUnlocked(const ShopObject& item);
void RemoveNewUnlocked(const ShopObject& item);
/// Marks what winning that level unlocks.
void SetNewUnlocked(int level);
std::vector<ShopObject> GetUnlockListAtLevel(int level);

/// 0 for an id that the catalogue lacks.
int GetBeautyPoints(std::string_view prefabID);
int CalculateInventoryItemsBeautyPoints();
void AddInventoryItem(const std::string& prefabID);
void RemoveInventoryItemAtIndex(int index);

/// Has a character suggest the latest item that the player can afford, one of the current room if possible.
void CalculateItemHintToShow();

}  // namespace ItemInventory

/*
 * Holds the stored and the newly unlocked item ids as lists parsed from the player's raw texts. A
 * list is parsed at its first use and cached in the world's state; the functions that change one
 * write it back as text at once. If the raw texts are replaced from elsewhere, ForgetLists has to
 * follow, or the old list is served and later written over the new text. The hint for the shop is
 * also chosen here.
 */
#include "economy/rooms/ItemInventory.h"

#include "economy/GameManager.h"
#include "economy/RoomHost.h"
#include "economy/Saturated.h"
#include "economy/tables/TableReading.h"
#include "save/SaveKeys.h"

void ItemPrefabIds::Describe(TypeBuilder<ItemPrefabIds>& type) { type.Field("list", &ItemPrefabIds::list); }

namespace ItemInventory {
namespace {

struct Lists {
    std::optional<ItemPrefabIds> newItemsUnlocked;
    std::optional<ItemPrefabIds> inventoryItems;
};

ItemPrefabIds& NewItems() {
    std::optional<ItemPrefabIds>& items = WorldState<Lists>().newItemsUnlocked;
    if (!items) {
        const std::string& saved = GameManager::Instance()->RawNewItemData();
        // The optional must be filled before the save below, which comes back through NewItems and
        // would otherwise recurse without end.
        items = TableReading::ReadSaved<ItemPrefabIds>("rawNewItemData", saved);
        // An absent or unreadable text is replaced at once, so that the next save holds a list again.
        if (ToJson(*items).Dump() != saved) SaveUnlockedItemData();
    }
    return *items;
}

ItemPrefabIds& StoredItems() {
    std::optional<ItemPrefabIds>& items = WorldState<Lists>().inventoryItems;
    if (!items) {
        const std::string& saved = GameManager::Instance()->RawInventoryItemData();
        items = TableReading::ReadSaved<ItemPrefabIds>("rawInventoryItemData", saved);
        // The texts are compared, so a readable list in another notation is rewritten as well.
        if (ToJson(*items).Dump() != saved) SaveInventoryItemData();
    }
    return *items;
}

// Keeps two candidates in one pass: the best item of this room that the player lacks, and the best
// of the rest, which is used only when the first is missing.
const ShopObject* ChooseItemHint(GameManager& game) {
    const std::set<std::string> owned = game.Rooms().ItemsOwned();
    // Added in 64 bits, since two large int amounts could overflow.
    const std::int64_t budget = std::int64_t{game.Coins()} + game.GroundCoins();
    const ShopObject* ofThisRoom = nullptr;
    const ShopObject* other = nullptr;
    for (const ShopObject& item : game.Items()) {
        if (item.isDeprecated || item.isCharacter || !IsUnlocked(item) || item.cost > budget) continue;
        const bool isWantedHere = item.GetShopRoomIndex() == game.CurrentRoomIndex() && !owned.contains(item.prefabID);
        // A reference to the pointer, so the assignment below updates the chosen candidate.
        const ShopObject*& best = isWantedHere ? ofThisRoom : other;
        // The strict comparison keeps the earlier item on a tie: of levels 4, 7 and 7, the first 7
        // wins.
        if (!best || item.levelUnlock > best->levelUnlock) best = &item;
    }
    return ofThisRoom ? ofThisRoom : other;
}

}  // namespace

const ItemPrefabIds& NewItemsUnlocked() { return NewItems(); }

const ItemPrefabIds& InventoryItems() { return StoredItems(); }

void SaveUnlockedItemData() { GameManager::Instance()->SetRawNewItemData(ToJson(NewItems()).Dump()); }

void SaveInventoryItemData() { GameManager::Instance()->SetRawInventoryItemData(ToJson(StoredItems()).Dump()); }

void ForgetLists() { WorldState<Lists>() = {}; }

// An item of level 5 opens when Level() reaches 6, that is, not while level 5 is still the current
// one.
bool IsUnlocked(const ShopObject& item) { return item.levelUnlock < GameManager::Instance()->Level(); }

bool IsNewUnlocked(const ShopObject& item) { return std::ranges::count(NewItems().list, item.prefabID) > 0; }

void RemoveNewUnlocked(const ShopObject& item) {
    // Removes every copy of the id, and saves only if there was one.
    if (std::erase(NewItems().list, item.prefabID) > 0) SaveUnlockedItemData();
}

void SetNewUnlocked(int level) {
    const std::vector<ShopObject> unlocked = GetUnlockListAtLevel(level);
    // Nothing checks for ids already listed, so a second call for the same level enters them
    // again.
    for (const ShopObject& item : unlocked) NewItems().list.push_back(item.prefabID);
    if (!unlocked.empty()) SaveUnlockedItemData();
}

std::vector<ShopObject> GetUnlockListAtLevel(int level) {
    std::vector<ShopObject> unlocked;
    for (const ShopObject& item : GameManager::Instance()->SortedItemList()) {
        // Items with shop room index -1 are skipped along with deprecated ones. The source is
        // sorted, so the result runs from cheap to dear.
        if (item.levelUnlock == level && !item.isDeprecated && item.GetShopRoomIndex() != -1) unlocked.push_back(item);
    }
    return unlocked;
}

int GetBeautyPoints(std::string_view prefabID) {
    const ShopObject* item = GameManager::Instance()->Items().Find(prefabID);
    return item ? item->beauty : 0;
}

int CalculateInventoryItemsBeautyPoints() {
    std::int64_t sum = 0;
    // Each piece counts: three pieces worth 10 points give 30.
    for (const std::string& prefabID : StoredItems().list) sum += GetBeautyPoints(prefabID);
    return Saturated(sum);
}

void AddInventoryItem(const std::string& prefabID) {
    StoredItems().list.push_back(prefabID);
    SaveInventoryItemData();
}

void RemoveInventoryItemAtIndex(int index) {
    std::vector<std::string>& list = StoredItems().list;
    // Checked before the erase, so a bad index changes and saves nothing.
    if (index < 0 || index >= std::ssize(list)) throw std::out_of_range(fmt::format("No stored item at {}", index));
    list.erase(list.begin() + index);
    SaveInventoryItemData();
}

void CalculateItemHintToShow() {
    const ShopObject* hint = ChooseItemHint(*GameManager::Instance());
    // Without a hint, the remembered shop tab and room stay as they are.
    if (!hint || hint->prefabID.empty()) return;
    // The shop is to open on the hinted item, not where the player left it.
    SaveKeys::LastShopTab.Delete();
    SaveKeys::LastShopRoomIndex.Delete();
    RoomHost::Current().AddItemHintEvents(hint->prefabID);
}

}  // namespace ItemInventory

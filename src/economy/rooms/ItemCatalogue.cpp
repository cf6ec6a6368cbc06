/*
 * Merges three furniture tables and the characters into one list, with an index from id to
 * position. Everything enters through Add, which keeps the first entry of an id and logs later
 * ones. The sorted list is a copy, so it is made last, when nothing more will be added.
 */
#include "economy/rooms/ItemCatalogue.h"

#include "config/GameConstants.h"
#include "data/ConfigManager.h"
#include "economy/tables/TableReading.h"

using namespace TableReading;

namespace {

// The flag keeps such items out of hints and unlock lists, while Find still knows them for rooms
// that contain them.
ShopObject ParseDeprecatedItem(const std::string& key, const ConfigData::Attributes& row) {
    ShopObject item = ItemCatalogue::ParseItemData(key, row);
    item.isDeprecated = true;
    return item;
}

/// A gift can be placed whenever it arrives, whatever level its row names.
ShopObject ParseCalendarItem(const std::string& key, ConfigData::Attributes row) {
    // The row is a copy, so the table itself keeps its level.
    row["levelUnlock"] = "1";
    return ItemCatalogue::ParseItemData(key, row);
}

bool ShopComparer(const ShopObject& a, const ShopObject& b) {
    // Level decides first: level 3 at 80 coins comes before level 4 at 10.
    return std::pair(a.levelUnlock, a.cost) < std::pair(b.levelUnlock, b.cost);
}

}  // namespace

void CharacterObject::Describe(TypeBuilder<CharacterObject>& type) {
    type.Field("roomUnlock", &CharacterObject::roomUnlock).Field("function", &CharacterObject::function);
    type.Field("prefabID", &CharacterObject::prefabID);
}

ItemCatalogue ItemCatalogue::Load() {
    // The order matters for duplicates: an id in both the first and the second table keeps its
    // current, not its deprecated, entry.
    const auto furniture = {ReadRows(ConfigManager::Items(), "items", ParseItemData),
                            ReadRows(ConfigManager::DeprecatedItems(), "deprecatedItems", ParseDeprecatedItem),
                            ReadRows(ConfigManager::CalendarRewardItems(), "calendarRewardItems", ParseCalendarItem)};
    ItemCatalogue catalogue;
    for (const std::vector<ShopObject>& table : furniture) {
        for (const ShopObject& item : table) catalogue.Add(item);
    }
    catalogue.AddRoomCharacters();
    // This character comes from no table row and gets no entry in `sceneCharacters`.
    catalogue.AddCharacter(GameConstants::Prefabs::ODREY, GameConstants::ItemFunctions::Grounded);

    catalogue.sortedItemList = catalogue.items;
    // Items equal in level and cost stay in table order.
    std::ranges::stable_sort(catalogue.sortedItemList, ShopComparer);
    return catalogue;
}

ShopObject ItemCatalogue::ParseItemData(const std::string& key, const ConfigData::Attributes& row) {
    return {.cost = Integer(row, "cost"),
            .levelUnlock = Integer(row, "levelUnlock"),
            .beauty = Integer(row, "beauty"),
            .function = Text(row, "function"),
            .prefabID = key};
}

const ShopObject* ItemCatalogue::Find(std::string_view prefabID) const {
    const auto position = positions.find(prefabID);
    return position == positions.end() ? nullptr : &items[position->second];
}

void ItemCatalogue::Add(ShopObject item) {
    // The size before the insertion is the new item's position: the third item gets 2. Positions,
    // unlike pointers, stay right when the vector grows.
    if (positions.try_emplace(item.prefabID, items.size()).second) {
        items.push_back(std::move(item));
    } else {
        Log::Info("Duplicated item prefab id: {}", item.prefabID);
    }
}

void ItemCatalogue::AddCharacter(const std::string& prefabID, const std::string& function) {
    Add({.function = function, .isCharacter = true, .prefabID = prefabID});
}

void ItemCatalogue::AddRoomCharacters() {
    for (const CharacterObject& character : ReadRecords<CharacterObject>("characters", "characters")) {
        // The first character of a room wins; another is reported and stays out of the catalogue.
        if (sceneCharacters.try_emplace(character.roomUnlock, character).second) {
            AddCharacter(character.prefabID, character.function);
        } else {
            ReportBadRow("characters", character.prefabID, std::invalid_argument("its room has a character already"));
        }
    }
}

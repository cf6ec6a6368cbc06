/*
 * Keeps the list of items placed in the current castle room in step with the objects in the scene
 * and with the save. LoadBuildings reads the list for lastCastleScene and has RoomHost make the
 * objects; adding, updating and erasing then change the list, mark the state dirty and recalculate
 * the room's beauty. SaveCreatedBuildings writes the list back under buildingPlayerPrefName, which
 * is empty while no room is open.
 */
#include "economy/GameManager.h"
#include "economy/RoomHost.h"
#include "save/SaveKeys.h"
#include "services/analytics/AnalyticManager.h"

namespace {

using BuildingEntry = BuildingEntryList::BuildingEntry;

/// An entry whose item cannot be made stays in the list, so that the player does not lose it.
void PlaceInRoom(std::vector<BuildingEntry>& entries) {
    RoomHost& host = RoomHost::Current();
    for (std::size_t position = entries.size(); position-- > 0;) {
        BuildingEntry& entry = entries[position];
        // Each entry has its own Guarded call, so a failure concerns that entry alone. Its
        // building then stays null, which is what the log line and the second loop test for.
        Guarded("placing a saved item", nullptr, [&] {
            entry.building = host.LoadBuilding(entry.prefabID, {entry.x, entry.y, entry.z},
                                               Vec3(entry.rx, entry.ry, entry.rz), entry.UID);
        });
        if (!entry.building) Log::Error("Building {} was not created properly!", position);
    }
    // Parents wait for a second pass, when every entry has had its turn, so the order of items in
    // the list does not matter.
    for (const BuildingEntry& entry : entries) {
        if (entry.building) host.UpdateParent(*entry.building);
    }
}

}  // namespace

void GameManager::LoadShopItems() {
    items = ItemCatalogue::Load();
    roomSelection->CalculateCollectionsItems();
    roomSelection->RemoveDeprecatedItemsFromItemsPurchased();
}

void GameManager::LoadBuildings() {
    if (!IsInCastle()) return;
    Log::Info("Loading buildings...");
    createdBuildings = BuildingEntryList::ReadSaved(lastCastleScene).value_or(BuildingEntryList{});
    // From here on SaveCreatedBuildings has a key to write to, and it is the key of the room just
    // read.
    buildingPlayerPrefName = BuildingEntryList::SaveKey(lastCastleScene);
    // UID 0 counts as no id. Entries dropped here are also gone from the save once the layout is
    // next written.
    std::erase_if(createdBuildings.list, [](const BuildingEntry& entry) { return entry.UID == 0; });

    Guarded("furnishing the room", this, [this] {
        PlaceInRoom(createdBuildings.list);
        RoomHost::Current().LoadCharacters(RevealedCharacters());
    });
    AnalyticManager::Instance()->LogRoomEnter(lastCastleScene);
}

std::set<std::string> GameManager::RevealedCharacters() const {
    std::set<std::string> prefabIDs;
    for (const auto& [room, character] : SceneCharacters()) {
        // Characters are looked up by the scene name of their room, which is also what DustRoom
        // puts into the set.
        if (dustedRooms.contains(room)) prefabIDs.insert(character.prefabID);
    }
    return prefabIDs;
}

void GameManager::SaveCreatedBuildings() {
    // LoadPlayerPrefs calls LoadBuildings with isLoading set, so a save asked for in the middle
    // cannot write a half-furnished room over the stored one.
    if (isLoading || buildingPlayerPrefName.empty()) return;
    SaveKeys::Buildings.Whole(buildingPlayerPrefName).SetValue(ToJson(createdBuildings).Dump());
    // The ids in a saved layout must never be handed out again.
    SaveKeys::NextBuildingID.SetValue(nextBuildingID);
    Log::Info("[GameManager] Saving buildings in scene");
}

void GameManager::CloseRoom() {
    buildingPlayerPrefName.clear();
    createdBuildings = {};
}

int GameManager::NextBuildingID() {
    SetDirty();
    // Hands out the current value and keeps the next: with the counter at 7 the caller gets 7 and
    // 8 is left for the following item.
    return nextBuildingID++;
}

void GameManager::AddBuildable(PlacedItem& item) {
    Log::Info("Adding buildable!");
    // Only the identity and the object are filled in here. UpdateBuildable finds this new entry,
    // copies the rest from the item and recalculates the beauty.
    createdBuildings.list.push_back({.prefabID = item.PrefabID(), .UID = item.uID, .building = &item});
    UpdateBuildable(item);
}

void GameManager::UpdateBuildable(const PlacedItem& item) {
    const auto isItem = [&](const BuildingEntry& entry) {
        return entry.UID == item.uID && entry.prefabID == item.PrefabID();
    };
    const auto entry = std::ranges::find_if(createdBuildings.list, isItem);
    if (entry != createdBuildings.list.end()) entry->CopyFrom(item);
    SetDirty();
    CalculateCurrentRoomBeauty();
}

// Drops the entry but leaves the object alone, unlike RemoveBuilding, which destroys the object
// too.
void GameManager::RemoveBuildable(const PlacedItem& item) { EraseBuilding(item.uID); }

bool GameManager::RemoveBuilding(int uid) {
    if (const BuildingEntry* entry = createdBuildings.Find(uid); entry && entry->building) {
        const ShopObject* item = items.Find(entry->prefabID);
        // A reference of its own, so that the steps below do not go back through the entry pointer
        // while the object is being taken down.
        const Ref<PlacedItem> building = entry->building;
        if (item && item->isCharacter) RoomHost::Current().RemoveCharacter(*building);
        building->Object().Destroy();
    }
    return EraseBuilding(uid);
}

bool GameManager::EraseBuilding(int uid) {
    Log::Info("Removing buildable.");
    // Only the first entry with this id is erased. When there is none, the list, the dirty flag
    // and the beauty stay as they were.
    const auto entry = std::ranges::find(createdBuildings.list, uid, &BuildingEntry::UID);
    if (entry == createdBuildings.list.end()) {
        Log::Error("We tried to remove a building, but it wasn't found!");
        return false;
    }
    createdBuildings.list.erase(entry);
    SetDirty();
    CalculateCurrentRoomBeauty();
    return true;
}

bool GameManager::HasChildBuildings(int uid) const {
    const BuildingEntry* entry = createdBuildings.Find(uid);
    // The item itself is among the components found, so one result means no children and two mean
    // one child.
    return entry && entry->building && entry->building->GetComponentsInChildren<PlacedItem>().size() > 1;
}

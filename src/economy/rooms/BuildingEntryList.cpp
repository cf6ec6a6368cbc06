/*
 * Turns placed items into entries and reads a room's saved entries back. Each room has a text of
 * its own in the save, under a key made from its scene name.
 */
#include "economy/rooms/BuildingEntryList.h"

#include "economy/tables/TableReading.h"
#include "save/SaveManager.h"

void BuildingEntryList::BuildingEntry::Describe(TypeBuilder<BuildingEntry>& type) {
    // `building` is left out, as it refers to a live object.
    type.Field("x", &BuildingEntry::x).Field("y", &BuildingEntry::y).Field("z", &BuildingEntry::z);
    type.Field("rx", &BuildingEntry::rx).Field("ry", &BuildingEntry::ry).Field("rz", &BuildingEntry::rz);
    type.Field("prefabID", &BuildingEntry::prefabID).Field("UID", &BuildingEntry::UID);
}

void BuildingEntryList::BuildingEntry::CopyFrom(const PlacedItem& item) {
    const Vec3 position = item.Object().Position();
    const Vec3 angles = item.Object().EulerAngles();
    x = position.x;
    y = position.y;
    z = position.z;
    // Angles lose their fraction here: 89.6 is stored as 90.
    rx = RoundToInt(angles.x);
    ry = RoundToInt(angles.y);
    rz = RoundToInt(angles.z);
    prefabID = item.PrefabID();
    UID = item.uID;
}

void BuildingEntryList::Describe(TypeBuilder<BuildingEntryList>& type) { type.Field("list", &BuildingEntryList::list); }

std::string BuildingEntryList::SaveKey(std::string_view roomScene) { return fmt::format("buildings{}", roomScene); }

std::optional<BuildingEntryList> BuildingEntryList::ReadSaved(std::string_view roomScene) {
    const std::string key = SaveKey(roomScene);
    const std::string text = SaveManager::Instance()->GetString(key);
    // An empty text means no layout, which callers can tell from a saved layout with an empty
    // list.
    if (text.empty()) return std::nullopt;
    return TableReading::ReadSaved<BuildingEntryList>(key, text);
}

const BuildingEntryList::BuildingEntry* BuildingEntryList::Find(int uid) const {
    const auto entry = std::ranges::find(list, uid, &BuildingEntry::UID);
    // The pointer leads into `list`, so adding or removing entries can invalidate it.
    return entry == list.end() ? nullptr : &*entry;
}

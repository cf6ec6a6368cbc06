#pragma once

#include "economy/rooms/PlacedItem.h"

/// The layout of one room, as it is saved.
struct BuildingEntryList {
    /// One placed item, by its world position and its angles in whole degrees.
    struct BuildingEntry {
        static void Describe(TypeBuilder<BuildingEntry>& type);

        void CopyFrom(const PlacedItem& item);

        float x = 0, y = 0, z = 0;
        int rx = 0, ry = 0, rz = 0;
        std::string prefabID;
        /// 0 marks an entry as void.
        int UID = 0;
        /// Only while its room is open.
        Ref<PlacedItem> building;
    };

    static void Describe(TypeBuilder<BuildingEntryList>& type);
    static std::string SaveKey(std::string_view roomScene);
    /// Nothing for a room that has never been saved.
    static std::optional<BuildingEntryList> ReadSaved(std::string_view roomScene);

    /// Null when there is none.
    const BuildingEntry* Find(int uid) const;

    std::vector<BuildingEntry> list;
};

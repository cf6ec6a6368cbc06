#pragma once

#include <set>

#include "economy/tables/StarTables.h"
#include "save/ListSaveData.h"

/// How far one room has come.
struct RoomData {
    int roomStars = 0;
    int roomBeauty = 0;
};

/// The player's progress through the castle, worked out from the saved layouts of all rooms.
class RoomSelection {
public:
    explicit RoomSelection(std::vector<std::string> scenes);

    /// With the room index, it is the save key that stays set until the star's story has been told.
    std::string GetStarEventName(int star, bool addRoomNumber) const;
    /// Pays a star and records it as paid.
    static void GiveUserRewards(const StarUnlockRewards& rewards);

    const std::vector<std::string>& Scenes() const { return scenes; }
    /// -1 for a scene that is no room.
    int IndexOf(std::string_view scene) const;

    void RecalculateAllRoomUnlocks();
    /// Opens the rooms that the stars have earned; none ever locks again.
    void UpdateNewRoomsToUnlock() const;
    /// Whether the open room's layout, as it stands, earns another room.
    bool CheckIfRoomWillUnlock() const;
    /// The beauty of all rooms.
    int BeautyPointsBalance() const { return beautyPointsBalance; }
    /// The same with the items in storage.
    int CummulativeBeautyPoints() const { return cummulativeBeautyPoints; }

    /// Placed in any room, or in storage.
    std::set<std::string> ItemsOwned() const;
    int CalculateOwnedItemSoftCurrencyValue() const;

    void CalculateCollectionsItems();
    void CalculateBoughtItems();
    bool HasBoughtAllCollection(const std::string& collection) const;
    void SaveItemPurchase(const std::string& prefabID);
    void RemoveDeprecatedItemsFromItemsPurchased();

    /// By scene.
    std::map<std::string, RoomData> roomsData;
    int totalStars = 0;
    /// The number of the room whose door is still to be seen opening.
    std::optional<int> unlockingRoom;

private:
    using ItemsByCollection = std::map<std::string, std::set<std::string>>;

    bool UnlocksAnotherRoom(int roomCount) const;
    bool HasPurchased(const std::string& prefabID) const;
    std::vector<std::string> PlacedItemIds() const;
    std::vector<std::string> OwnedItemIds() const;

    std::vector<std::string> scenes;
    int beautyPointsBalance = 0;
    int cummulativeBeautyPoints = 0;
    ItemsByCollection boughtItemCount;
    ItemsByCollection itemCollectionCount;
    ListSaveData<std::string> itemsPurchased;
};

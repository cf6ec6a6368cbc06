#pragma once

#include "data/ConfigData.h"
#include "economy/rooms/ShopObject.h"

template <class T>
class TypeBuilder;

/// A character who lives in a room and joins the player when that room is revealed.
struct CharacterObject {
    static void Describe(TypeBuilder<CharacterObject>& type);

    /// The room's scene.
    std::string roomUnlock;
    std::string function = "None";
    std::string prefabID;
};

/// Everything that can stand in a room, in the order of its tables.
class ItemCatalogue {
public:
    static ItemCatalogue Load();
    /// Throws when an attribute is missing or no number.
    static ShopObject ParseItemData(const std::string& key, const ConfigData::Attributes& row);

    /// Null for an unknown id. The entries last until the tables change.
    const ShopObject* Find(std::string_view prefabID) const;
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    /// By unlock level, then cost.
    const std::vector<ShopObject>& SortedItemList() const { return sortedItemList; }
    /// By room scene.
    const std::map<std::string, CharacterObject>& SceneCharacters() const { return sceneCharacters; }

private:
    void Add(ShopObject item);
    void AddCharacter(const std::string& prefabID, const std::string& function);
    void AddRoomCharacters();

    std::vector<ShopObject> items;
    std::map<std::string, std::size_t, std::less<>> positions;
    std::vector<ShopObject> sortedItemList;
    std::map<std::string, CharacterObject> sceneCharacters;
};

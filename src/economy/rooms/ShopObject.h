#pragma once

#include <string>

/// An entry of the catalogue: a piece of furniture or a character.
struct ShopObject {
    /// The coins that selling it pays.
    int GetSellValue() const;
    /// The index of the room whose code is the id's second field; -1 for a character or an item of no room.
    int GetShopRoomIndex() const;

    int cost = 0;
    /// It is for sale once this level is won.
    int levelUnlock = 0;
    int beauty = 0;
    /// Where it may be placed.
    std::string function = "None";
    bool isCharacter = false;
    bool isDeprecated = false;
    std::string prefabID;
};

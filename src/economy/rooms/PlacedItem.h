#pragma once

#include "engine/world/Component.h"

/// What the player's state knows of a piece of furniture or a character that stands in the open room.
class PlacedItem : public Component {
public:
    /// The item id, which its object is named after.
    std::string PrefabID() const;

    /// Unique in the player's castle; 0 until it has one.
    int uID = 0;
};

#pragma once

#include "economy/RoomHost.h"

/// Answers the player's state with the castle's rooms.
class CastleHost : public RoomHost {
public:
    // The editor
    Ref<PlacedItem> LoadBuilding(const std::string& prefabID, Vec3 position, Vec3 eulerAngles, int uid) override;
    void UpdateParent(PlacedItem& item) override;
};

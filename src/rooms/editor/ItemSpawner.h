#pragma once

#include "engine/world/Component.h"
#include "rooms/items/BuildingType.h"

/// A spot where a new item first appears: the item that it is made for, or else any of its type.
class ItemSpawner : public Component {
public:
    static void Describe(TypeBuilder<ItemSpawner>& type);

    /// May be empty.
    std::string prefabID;
    /// Lower ones are tried first.
    int priority = 10;
    BuildingType buildingType = BuildingType::Table;

private:
    void OnWake() override;
    void OnStart() override;

    /// A model's name, which gives `prefabID` when it is set.
    std::string meshToDrawName;
};

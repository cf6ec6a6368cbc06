/*
 * Reads the id from the object's name at each call, so renaming the object changes it.
 */
#include "economy/rooms/PlacedItem.h"

#include "economy/rooms/PrefabHelper.h"
#include "engine/Engine.h"

REGISTER_TYPE(PlacedItem, Component);

std::string PlacedItem::PrefabID() const { return PrefabHelper::BuildingNameToPrefabId(Object().Name()); }

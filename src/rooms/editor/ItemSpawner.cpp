/*
 * Settles which item a spot is for when it wakes, then on start logs and removes the component if
 * a filled catalogue lacks that item.
 */
#include "rooms/editor/ItemSpawner.h"

#include "economy/GameManager.h"
#include "economy/rooms/PrefabHelper.h"
#include "engine/Engine.h"

REGISTER_TYPE(ItemSpawner, Component);

void ItemSpawner::Describe(TypeBuilder<ItemSpawner>& type) {
    type.Field("prefabID", &ItemSpawner::prefabID)
        .Field("meshToDrawName", &ItemSpawner::meshToDrawName)
        .Field("priority", &ItemSpawner::priority)
        .Field("buildingType", &ItemSpawner::buildingType);
}

void ItemSpawner::OnWake() {
    if (!meshToDrawName.empty()) prefabID = PrefabHelper::MaterialNameToPrefabId(meshToDrawName);
}

void ItemSpawner::OnStart() {
    if (prefabID.empty() || !GameManager::Exists()) return;
    const ItemCatalogue& catalogue = GameManager::Instance()->Items();
    // An empty catalogue finds nothing, so without this test a spot with a `prefabID` would be
    // removed before the items are there.
    const bool isLoaded = catalogue.begin() != catalogue.end();
    if (!isLoaded || catalogue.Find(prefabID)) return;
    Log::Warning("REPLACE - Mesh with incorrect name: {} missing item prefabId: {}", meshToDrawName, prefabID);
    RemoveComponent();
}

#include "app/CastleHost.h"

#include "rooms/editor/BuildingPlacementV2.h"

Ref<PlacedItem> CastleHost::LoadBuilding(const std::string& prefabID, Vec3 position, Vec3 eulerAngles, int uid) {
    return BuildingPlacementV2::LoadBuilding(prefabID, position, eulerAngles, uid);
}

void CastleHost::UpdateParent(PlacedItem& item) {
    BuildingPlacementV2::UpdateParent(item.GetComponent<PlaceableBuildingV2>());
}

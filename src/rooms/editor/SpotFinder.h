#pragma once

#include "engine/physics/Physics.h"

class ItemSpawner;
class PlaceableBuildingV2;

/// The marked parts of the open room.
struct RoomSurfaces {
    using Objects = std::vector<Ref<SceneObject>>;

    static RoomSurfaces Collect();

    Objects floorSurfaces;
    Objects wallSurfaces;
    Objects ladderSurfaces;
    Objects ceilingSurfaces;
};

/// Moves an item from spot to spot until it may stand on one. A search that fails leaves it at the last one tried.
class SpotFinder {
public:
    SpotFinder(PlaceableBuildingV2& item, const RoomSurfaces& surfaces, float itemZLimit)
        : item(item), surfaces(surfaces), itemZLimit(itemZLimit) {}

    /// The spawn points made for the item, then the free ones of its type.
    bool LookForItemSpawner();
    /// Finds nothing for a ceiling item.
    bool LookForAutoSpawnPosition();
    /// Any spot on the screen comes before those off it.
    bool LookForSpawnOnAllSurfaces();

private:
    enum class Reach { InsideCamera, Anywhere };

    LayerMask SupportLayers() const;
    /// Where the item's support lies, if it faces as that object does.
    Vec3 SupportDirection(const SceneObject& facing) const;
    bool IsFree(const ItemSpawner& spawner) const;
    bool PlaceItemAtSpawner(const ItemSpawner& spawner);

    bool LookForSpawnOnCentralSurface();
    RoomSurfaces::Objects SurfacesToScan() const;
    bool Scan(const SceneObject& surface, Reach reach);
    bool ScanFlat(const BoxCollider& surface, Reach reach);
    bool ScanUpright(const BoxCollider& surface, Reach reach);
    bool AttemptAutoPlacement(Vec3 targetPos, Reach reach);
    bool TryAt(Vec3 center);

    PlaceableBuildingV2& item;
    const RoomSurfaces& surfaces;
    float itemZLimit;
};

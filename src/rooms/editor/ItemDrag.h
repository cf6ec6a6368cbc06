#pragma once

#include "engine/physics/Physics.h"

class PlaceableBuildingV2;

/// One finger's hold on an item, which it moves over the floor, a wall or the ceiling, as suits the item's kind.
class ItemDrag {
public:
    /// Where the finger points at no floor or wall, `screenToWorldScaler` is how far the item goes for each pixel of an
    /// 800 by 600 screen: sideways at ten units from the camera, and in depth.
    ItemDrag(PlaceableBuildingV2& item, Vec2 pointer, Vec2 screenToWorldScaler);

    /// False when the item cannot follow, and stays where it is.
    bool Follow(Vec2 pointer);

private:
    bool MoveAlongWall(Vec2 pointer);
    bool MoveUnderCeiling(Vec2 pointer);
    bool MoveOverFloor(Vec2 pointer);
    /// For a finger that is not over the floor: the item goes by the finger's motion, and rests on what lies below.
    bool MoveOverSurfaces(Vec2 pointer);
    bool MayRestOn(const Collider& support) const;
    /// How far in the world the finger's motion takes the item: sideways, and in depth.
    Vec3 Slide(Vec2 pointer) const;
    void AdjustBuildingOffset(Vec3 clickPosition);

    Ref<PlaceableBuildingV2> item;
    Vec2 screenToWorldScaler;
    /// Where the finger was when the item last moved.
    Vec2 lastInputPos;
    /// From the item's centre to the point of the floor or wall by which it is held, once the finger has been over one.
    std::optional<Vec3> buildingOffset;
};

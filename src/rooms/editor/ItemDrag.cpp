/*
 * Moves a dragged item after the pointer by casting rays into the room. Follow picks one way of
 * moving, along a wall, under the ceiling or over the floor, and the floor falls back to resting
 * on other surfaces. The first hit on a wall or floor fixes buildingOffset, the grip between the
 * hit and the item's centre, which later moves keep so that the item does not jump to the pointer.
 * A move that finds no support returns false and leaves the item where it was.
 */
#include "rooms/editor/ItemDrag.h"

#include "economy/GameManager.h"
#include "engine/render/Camera.h"
#include "rooms/editor/PlacementGeometry.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "rooms/items/SurfaceMarkers.h"

using namespace PlacementGeometry;
using namespace PlacementMasks;
namespace Tags = GameConstants::Tags;

ItemDrag::ItemDrag(PlaceableBuildingV2& item, Vec2 pointer, Vec2 screenToWorldScaler)
    : item(item), screenToWorldScaler(screenToWorldScaler), lastInputPos(pointer) {}

bool ItemDrag::Follow(Vec2 pointer) {
    const bool hasMoved = item->IsAgainstWall() ? MoveAlongWall(pointer)
                          : item->OnlyCeiling() ? MoveUnderCeiling(pointer)
                                                : MoveOverFloor(pointer);
    // Advances only on success, so the next Slide covers the whole way since the last move: if 100
    // to 110 fails, the step to 120 counts 20.
    if (hasMoved) lastInputPos = pointer;
    return hasMoved;
}

bool ItemDrag::MoveAlongWall(Vec2 pointer) {
    const auto hit = CastThrough(pointer, Only(item->IsLadder() ? BuildLocations : Walls));
    if (!hit) return false;
    const SceneObject& wall = hit->collider->Object();
    if (!(item->IsLadder() ? Tags::IsLadder(wall) : Tags::IsWall(wall))) return false;

    // The grip is taken once, but its part along the wall's normal is dropped on each move, so
    // that the item stays flush when it passes to a wall facing another way.
    if (!buildingOffset) AdjustBuildingOffset(hit->point);
    *buildingOffset -= Project(*buildingOffset, wall.Forward());
    item->Object().SetRotation(wall.Rotation());

    Vec3 target = hit->point - GetHalfSizeOnNormalProjection(item->Size(), wall.Forward());
    if (item->IsLadder()) target = GroundLadder(target, item->Size(), *hit->collider);
    item->SetCenter(target - *buildingOffset);
    return true;
}

bool ItemDrag::MoveUnderCeiling(Vec2 pointer) {
    const float height = item->Size().y;
    // Only the sideways part of the slide is used; the pointer's vertical motion has no effect
    // here.
    const Ray up{item->Center() + Axis::right * Slide(pointer).x, Axis::up};
    const auto hit = Physics::Raycast(up, height + raycastHeight, Only(Ceiling));
    // Hangs the item by its top: under a ceiling at 3.0, an item 0.8 high gets its centre at 2.6.
    if (hit) item->SetCenter(hit->point + Axis::down * (height / 2));
    return hit.has_value();
}

bool ItemDrag::MoveOverFloor(Vec2 pointer) {
    const auto hit = CastThrough(pointer, SkipAllBuildablesMask());
    if (!hit || !Tags::IsSurface(hit->collider->Object())) return MoveOverSurfaces(pointer);

    // Lifts the hit by half the item's size along its up axis, which gives the centre of an item
    // standing there.
    const Vec3 point = hit->point + Project(item->Size() / 2.0f, item->Object().Up());
    if (!buildingOffset) AdjustBuildingOffset(point);
    // It moves before it is lifted, so that it is never left at the height of the spot that it came from.
    const Vec3 onFloor = point - *buildingOffset;
    item->SetCenter({onFloor.x, item->Center().y, onFloor.z});
    item->SetCenter(AdjustPositionForOrnaments(*item, onFloor));
    return true;
}

bool ItemDrag::MoveOverSurfaces(Vec2 pointer) {
    const Vec3 start = item->Center() + Slide(pointer) + Axis::up * stackingRaycastHeight;
    // The ray starts above the centre, so the reach must cover that lead as well. With a height of
    // 1 and a lead of 2, it runs from 2 above the centre to 3 below it.
    const float reach = item->Size().y + 2 * stackingRaycastHeight;
    const auto hit = Physics::Raycast({start, Axis::down}, reach, SupportsOf(*item));
    if (!hit || !MayRestOn(*hit->collider)) return false;
    item->SetCenter({start.x, HeightOnTopOf(*hit->collider, *item), start.z});
    return true;
}

// A marker stops only items that cannot stack, and only if it does not allow all buildables. A
// support with no placed building passes the second test; one that is against a wall does not.
bool ItemDrag::MayRestOn(const Collider& support) const {
    const Ref<OrnamentCollider> marker = support.GetComponent<OrnamentCollider>();
    if (marker && !item->CanStack() && !marker->AllowAllBuildables()) return false;
    const Ref<PlaceableBuildingV2> below = PlaceableBuildingV2::PlacedAt(support);
    return !below || !below->IsAgainstWall();
}

Vec3 ItemDrag::Slide(Vec2 pointer) const {
    constexpr float depthScaler = 0.1f;
    const Vec2 motion = (pointer - lastInputPos) * Vec2(GameManager::GlobalScale()) * screenToWorldScaler;
    const float depth = item->Center().z - Camera::Main()->Object().Position().z;
    // Sideways motion grows with the distance from the camera: at a depth of 10 the factor is 1,
    // at 20 it is 2. Vertical pointer motion becomes depth in the room and is not scaled this way.
    return {motion.x * depth * depthScaler, 0, motion.y};
}

void ItemDrag::AdjustBuildingOffset(Vec3 clickPosition) {
    buildingOffset = clickPosition - item->Center();
    // Unless the item goes only on walls, the grip's height is dropped, so the surface that was
    // hit decides how high the item stands.
    if (!item->OnlyWalls()) buildingOffset->y = 0;
}

/*
 * Looks for a legal place by moving the item itself to one candidate after another and running
 * `PositionCheck` there. `LookForItemSpawner` goes through the marked spots;
 * `LookForAutoSpawnPosition` tries the surface in the middle of the screen, then steps over the
 * room's surfaces in a grid. Success comes only through `TryAt`, so the item then already stands
 * in its place. After a failure it may be left at the last candidate, and a caller that needs the
 * old position must keep it.
 */
#include "rooms/editor/SpotFinder.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "rooms/editor/ItemSpawner.h"
#include "rooms/editor/PlacementGeometry.h"
#include "rooms/editor/PositionCheck.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "rooms/items/SurfaceMarkers.h"

using namespace PlacementGeometry;
using namespace PlacementMasks;
namespace Tags = GameConstants::Tags;

namespace {

constexpr float surfaceIterationUnit = 0.3f;

template <class Marker>
RoomSurfaces::Objects MarkedWith() {
    RoomSurfaces::Objects objects;
    for (const Ref<Marker>& marker : FindComponents<Marker>()) objects.emplace_back(marker->Object());
    return objects;
}

bool SortByPriority(const Ref<ItemSpawner>& a, const Ref<ItemSpawner>& b) { return a->priority < b->priority; }

Vec3 ScaledSize(const BoxCollider& surface) { return surface.WorldBounds().size * surface.Object().WorldScale(); }

// A range of zero, as a ladder has for its height, gives 0 instead of a division by zero.
float Share(float part, float whole) { return whole > 0 ? part / whole : 0; }

bool IsOnScreen(Vec3 point) {
    const Vec3 seen = Camera::Main()->WorldToScreen(point);
    // Only the point itself is tested, so an item whose centre is on screen may stick out over the
    // edge. The depth test rejects points behind the camera or less than 1 in front of it.
    return seen.x >= 0 && seen.x <= Screen::Size().x && seen.y >= 0 && seen.y <= Screen::Size().y && seen.z >= 1;
}

}  // namespace

RoomSurfaces RoomSurfaces::Collect() {
    return {MarkedWith<FloorSurface>(), MarkedWith<WallSurface>(), MarkedWith<LadderSurface>(),
            MarkedWith<CeilingSurface>()};
}

bool SpotFinder::LookForItemSpawner() {
    std::vector<Ref<ItemSpawner>> spawners = FindComponents<ItemSpawner>();
    // Stable, so spots of equal priority keep the order in which they were found.
    std::ranges::stable_sort(spawners, SortByPriority);

    std::vector<Ref<ItemSpawner>> ofItsType;
    for (const Ref<ItemSpawner>& spawner : spawners) {
        const bool isItsOwn = spawner->prefabID == item.PrefabID();
        if (!isItsOwn && spawner->buildingType != item.buildingType) continue;
        // A ceiling item tries each matching spot in order of priority, without waiting for its
        // own.
        if (item.OnlyCeiling() && PlaceItemAtSpawner(*spawner)) return true;
        if (!IsFree(*spawner)) continue;
        if (!isItsOwn) {
            // Held back until the item's own spots have been tried: its own spot with priority 20
            // comes before one of its type with priority 5.
            ofItsType.push_back(spawner);
        } else if (PlaceItemAtSpawner(*spawner)) {
            return true;
        }
    }
    for (const Ref<ItemSpawner>& spawner : ofItsType) {
        if (PlaceItemAtSpawner(*spawner)) return true;
    }
    // Failed attempts leave the rotation of the last spot behind. Only the rotation is reset, not
    // the position.
    item.Object().SetRotation(noRotation);
    return false;
}

LayerMask SpotFinder::SupportLayers() const {
    if (item.OnlyWalls()) return Only(Walls);
    if (item.OnlyCeiling()) return Only(Ceiling);
    return item.CanStack() ? Only(Buildable) | Only(BuildLocations) : Only(BuildLocations);
}

Vec3 SpotFinder::SupportDirection(const SceneObject& facing) const {
    if (item.IsAgainstWall()) return facing.Forward();
    return item.OnlyCeiling() ? Axis::up : Axis::down;
}

bool SpotFinder::IsFree(const ItemSpawner& spawner) const {
    const SceneObject& spot = spawner.Object();
    Ray probe{spot.Position(), SupportDirection(spot)};
    if (!item.OnlyCeiling()) {
        const Vec3 awayFromSupport = item.IsAgainstWall() ? -spot.Forward() : spot.Up();
        // The item is not at the spot yet, so its centre is worked out from the collider's offset.
        // With a height of 1 the ray starts 0.5 above that centre and is 1.5 long, ending 0.5
        // below the foot.
        probe.origin += item.hitCollider->Center() + awayFromSupport * raycastHeight;
    }
    const float reach = glm::length(GetHalfSizeOnNormalProjection(item.Size(), probe.direction)) + 2 * raycastHeight;
    const auto hit = Physics::Raycast(probe, reach, SupportLayers());
    if (!hit) {
        Log::Warning("No surface was found for spawner: {}", spot.Name());
        return false;
    }
    // An ornament may touch the table that it stands on, so overlaps are left to `PositionCheck`.
    if (item.CanStack()) return true;

    // Turning the size can make parts negative, hence the absolute value: (2, 1, 4) after a
    // quarter turn about y has half sizes (2, 0.5, 1).
    const Vec3 halfSize = glm::abs(spot.Rotation() * item.Size()) / 2.0f;
    const auto overlaps = Physics::OverlapBox(hit->point, halfSize, HitBuildablesAndOrnamentsMask());
    return std::ranges::none_of(overlaps, [this](const Ref<Collider>& collider) {
        const Ref<PlaceableBuildingV2> other = PlaceableBuildingV2::PlacedAt(*collider);
        // A wall item is blocked only by other wall items, as furniture may stand in front of it.
        return other && other != &item && (!item.OnlyWalls() || other->OnlyWalls());
    });
}

bool SpotFinder::PlaceItemAtSpawner(const ItemSpawner& spawner) {
    // The pose comes first, because the direction and the centre used below are read from the
    // item.
    item.Object().SetPosition(spawner.Object().Position());
    item.Object().SetRotation(spawner.Object().Rotation());

    const Vec3 direction = SupportDirection(item.Object());
    const float reach = glm::length(GetHalfSizeOnNormalProjection(item.Size(), direction)) + raycastDistance;
    const auto hit = Physics::Raycast({item.Center(), direction}, reach, SupportLayers());
    // Without a support in reach the spot's own position is still tried, and the check decides.
    if (!hit) return TryAt(item.Center());

    const SceneObject& support = hit->collider->Object();
    if ((item.OnlyWalls() && Tags::IsWall(support)) || (item.IsLadder() && Tags::IsLadder(support))) {
        // `PositionCheck` wants the item to face exactly as its wall or ladder area does, which
        // the spot's rotation may not.
        item.Object().SetRotation(support.Rotation());
    }
    // Steps back from the hit by half the item: on a floor at y 0, a height of 1 puts the centre
    // at 0.5.
    const Vec3 target = hit->point - GetHalfSizeOnNormalProjection(item.Size(), direction);
    return TryAt(item.IsLadder() ? GroundLadder(target, item.Size(), *hit->collider) : target);
}

bool SpotFinder::LookForAutoSpawnPosition() {
    if (item.OnlyCeiling()) return false;
    const bool standsOnFloor = item.IsFloorLike() && !item.CanStack();
    return (standsOnFloor && LookForSpawnOnCentralSurface()) || LookForSpawnOnAllSurfaces();
}

bool SpotFinder::LookForSpawnOnCentralSurface() {
    const auto hit = CastThrough(Screen::Size() / 2.0f, SkipBuildablesAndOrnamentsMask());
    if (!hit || !Tags::IsSurface(hit->collider->Object())) return false;

    const Vec3 middle = hit->collider->WorldBounds().center;
    const auto overlaps = Physics::OverlapBox(middle, item.Size() / 2.0f, HitBuildablesAndOrnamentsMask());
    // The item may already be standing there, so its own collider does not count.
    const auto isAnother = [this](const Ref<Collider>& collider) { return collider != item.hitCollider; };
    if (std::ranges::any_of(overlaps, isAnother)) return false;
    return TryAt({middle.x, HeightOnTopOf(*hit->collider, item), middle.z});
}

bool SpotFinder::LookForSpawnOnAllSurfaces() {
    const RoomSurfaces::Objects candidates = SurfacesToScan();
    // All candidates are scanned for places on screen before any is scanned for places out of
    // view. With surfaces A and B the order is A, B on screen, then A, B anywhere.
    for (const Reach reach : {Reach::InsideCamera, Reach::Anywhere}) {
        for (const Ref<SceneObject>& surface : candidates) {
            if (Scan(*surface, reach)) return true;
        }
    }
    return false;
}

RoomSurfaces::Objects SpotFinder::SurfacesToScan() const {
    if (item.OnlyWalls()) return surfaces.wallSurfaces;
    if (item.IsLadder()) return surfaces.ladderSurfaces;
    if (item.OnlyCeiling()) return surfaces.ceilingSurfaces;
    if (!item.CanStack()) return surfaces.floorSurfaces;

    // Tables go in front, so an ornament ends up on the floor only when no table takes it.
    RoomSurfaces::Objects tablesThenFloors;
    for (const Ref<PlaceableBuildingV2>& furniture : FindComponents<PlaceableBuildingV2>()) {
        if (furniture->IsSurface()) tablesThenFloors.emplace_back(furniture->Object());
    }
    std::ranges::copy(surfaces.floorSurfaces, std::back_inserter(tablesThenFloors));
    return tablesThenFloors;
}

bool SpotFinder::Scan(const SceneObject& surface, Reach reach) {
    // This comes before the scan, which reads the item's directions. Floor items keep the rotation
    // that they have.
    if (!item.IsFloorLike()) item.Object().SetRotation(surface.Rotation());
    const Ref<BoxCollider> box = surface.GetComponent<BoxCollider>();
    if (!box) {
        Log::Warning("No BoxCollider was found on the following surface: {}", surface.Name());
        return false;
    }
    return item.IsAgainstWall() ? ScanUpright(*box, reach) : ScanFlat(*box, reach);
}

bool SpotFinder::ScanFlat(const BoxCollider& surface, Reach reach) {
    Vec3 middle = surface.WorldBounds().center;
    middle.y = HeightOnTopOf(surface, item);
    if (AttemptAutoPlacement(middle, reach)) return true;

    const Vec3 range = ScaledSize(surface) - item.Size() / 2.0f;
    // The first centre puts the item flush with the corner: a surface 4 wide about x 0 and an item
    // 1 wide start at -1.5. If half the item is larger than the surface, the range is negative and
    // only the middle is tried. Places that overhang the far edge are left to `PositionCheck`.
    const Vec3 first = middle + (item.Size() - ScaledSize(surface)) / 2.0f;
    for (float dx = 0; dx <= range.x; dx += surfaceIterationUnit) {
        for (float dz = 0; dz <= range.z; dz += surfaceIterationUnit) {
            if (AttemptAutoPlacement({first.x + dx, middle.y, first.z + dz}, reach)) return true;
        }
    }
    return false;
}

// From the top right corner, column by column.
bool SpotFinder::ScanUpright(const BoxCollider& surface, Reach reach) {
    const Vec3 right = surface.Object().Right();
    const Vec3 up = surface.Object().Up();
    const Vec3 width = GetSizeOnNormalProjection(ScaledSize(surface), right);
    const Vec3 height = GetSizeOnNormalProjection(ScaledSize(surface), up);
    const Vec3 halfItemWidth = GetHalfSizeOnNormalProjection(item.Size(), right);
    const Vec3 halfItemHeight = GetHalfSizeOnNormalProjection(item.Size(), up);
    // Half the depth of both boxes, so that they touch: 0.2 and 0.6 give 0.4. The item's forward
    // points into the wall, so subtracting this moves it into the room.
    const Vec3 standOff = GetHalfSizeOnNormalProjection(item.Size() + ScaledSize(surface), item.Object().Forward());

    const Vec3 corner = surface.WorldBounds().center + (width + height) / 2.0f;
    const Vec3 first = corner - halfItemWidth - halfItemHeight - standOff;
    const float rangeX = glm::length(width) - glm::length(halfItemWidth);
    // A ladder needs one row only, since `GroundLadder` sets its height.
    const float rangeY = item.IsLadder() ? 0 : glm::length(height) - glm::length(halfItemHeight);
    for (float dx = 0; dx <= rangeX; dx += surfaceIterationUnit) {
        for (float dy = 0; dy <= rangeY; dy += surfaceIterationUnit) {
            // The share is taken of the full width, so steps are a little longer than the unit:
            // with a width of 4 and a `rangeX` of 3.5, a `dx` of 0.3 moves the centre by 0.34.
            Vec3 target = first - width * Share(dx, rangeX) - height * Share(dy, rangeY);
            if (item.IsLadder()) target = GroundLadder(target, item.Size(), surface);
            if (AttemptAutoPlacement(target, reach)) return true;
        }
    }
    return false;
}

bool SpotFinder::AttemptAutoPlacement(Vec3 targetPos, Reach reach) {
    // The screen test comes first, so a point out of view is passed over without moving the item.
    return (reach == Reach::Anywhere || IsOnScreen(targetPos)) && TryAt(targetPos);
}

bool SpotFinder::TryAt(Vec3 center) {
    // The check reads the item's present centre, so the move has to come before it; it is not
    // undone on refusal.
    item.SetCenter(center);
    return PositionCheck(item, itemZLimit).Passes();
}

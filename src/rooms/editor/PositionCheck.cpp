/*
 * Judges the item in the pose that it has now, so callers move it first; the check itself changes
 * nothing. `Why` tests overlap, then the front band, then support, and stops at the first failure.
 * Support is felt for with one ray per corner, sent from the middle of the box along the item's
 * own axis towards floor, wall or ceiling. The overlap test borrows the floor ray to tell whether
 * an ornament rests on the table that it touches.
 */
#include "rooms/editor/PositionCheck.h"

#include "rooms/editor/PlacementGeometry.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "rooms/items/SurfaceMarkers.h"

using namespace PlacementMasks;
namespace Tags = GameConstants::Tags;

namespace {

/// The top of a chair's box is thin air, so only the room itself, tables and marked colliders carry anything.
bool CanCarry(const Collider& collider) {
    const Ref<PlaceableBuildingV2> furniture = collider.GetComponent<PlaceableBuildingV2>();
    return !furniture || furniture->IsSurface() || collider.GetComponent<OrnamentCollider>();
}

}  // namespace

PositionCheck::Refusal PositionCheck::Why() const {
    const auto overlaps = Physics::OverlapBox(item.Center(), item.Size() / 2.0f, HitBuildablesAndOrnamentsMask());
    if (!std::ranges::all_of(overlaps, [this](const Ref<Collider>& other) { return MayOverlap(*other); })) {
        return Refusal::Overlap;
    }
    if (IsInFrontBand()) return Refusal::FrontBand;
    if (!std::ranges::all_of(Corners(), [this](Vec3 corner) { return IsSupported(corner); })) return Refusal::NoSupport;
    return Refusal::None;
}

std::string_view PositionCheck::TextKey(Refusal refusal) {
    switch (refusal) {
        case Refusal::Overlap: return "MENU_EDIT_REFUSED_OVERLAP";
        case Refusal::FrontBand: return "MENU_EDIT_REFUSED_FRONT";
        case Refusal::NoSupport: return "MENU_EDIT_REFUSED_SUPPORT";
        case Refusal::None: break;
    }
    return {};
}

// The face that meets the support is spanned by right and forward on a floor, but by right and up
// on a wall. An unturned floor item of size (2, 1, 4) gets (±1, 0, ±2), level with its centre.
std::array<Vec3, 4> PositionCheck::Corners() const {
    const SceneObject& object = item.Object();
    const Vec3 along = Project(item.Size(), item.IsAgainstWall() ? object.Up() : object.Forward()) / 2.0f;
    const Vec3 across = Project(item.Size(), object.Right()) / 2.0f;
    return {along + across, along - across, -along + across, -along - across};
}

bool PositionCheck::MayOverlap(const Collider& collider) const {
    // The overlap box also catches the item's own collider.
    if (&collider.Object() == &item.Object()) return true;
    const Ref<PlaceableBuildingV2> other = collider.GetComponent<PlaceableBuildingV2>();
    if (!other) return false;
    if (item.OnlyWalls() && !other->IsAgainstWall()) return true;
    // Ornaments that are children of a table do not block it; other furniture does.
    if (!item.CanStack()) return other->Object().Parent() == &item.Object();

    const auto restsOnOther = [&](Vec3 corner) { return ValidateFloorCorner(corner, other->Object()); };
    // One corner on the table is enough here, since `Why` asks for support under all four
    // afterwards.
    return other->IsSurface() && std::ranges::any_of(Corners(), restsOnOther);
}

bool PositionCheck::IsInFrontBand() const {
    // Measured at the front edge: a centre at z 1 and a depth of 3 put it at -0.5. An edge exactly
    // on the limit passes.
    return item.IsFloorLike() && !item.isCharacter && item.Center().z - item.Size().z / 2 < itemZLimit;
}

bool PositionCheck::IsSupported(Vec3 corner) const {
    if (item.OnlyWalls()) return ValidateWallCorner(corner);
    if (item.IsLadder()) return ValidateLadderCorner(corner);
    if (item.OnlyCeiling()) return ValidateCeilingCorner(corner);
    return ValidateFloorCorner(corner);
}

Ref<Collider> PositionCheck::ValidateBuildingCorner(Vec3 corner, Vec3 localFacingVector, LayerMask layerMask) const {
    const Vec3 direction = item.Object().TransformDirection(localFacingVector);
    // Half the item's extent takes the ray to its face, and the rest is tolerance: at a height of
    // 1 it reaches 1 down, so a gap of up to 0.5 is accepted.
    const float reach = glm::length(Project(item.Size(), direction)) / 2 + PlacementGeometry::raycastHeight;
    const auto hit = Physics::Raycast({item.Center() + corner, direction}, reach, layerMask);
    if (!hit) return nullptr;
    // The layer is not enough; the nearest hit must also carry the right tag, and nothing behind
    // it is looked at.
    if (item.IsLadder() && !Tags::IsLadder(hit->collider->Object())) return nullptr;
    if (item.OnlyWalls() && !Tags::IsWall(hit->collider->Object())) return nullptr;
    return hit->collider;
}

bool PositionCheck::ValidateFloorCorner(Vec3 corner, const Ref<SceneObject>& checkObject) const {
    const Ref<Collider> support = ValidateBuildingCorner(corner, Axis::down, SupportsOf(item));
    return support && CanCarry(*support) && (!checkObject || checkObject == &support->Object());
}

bool PositionCheck::ValidateWallCorner(Vec3 corner) const {
    return ValidateAlignedCorner(corner, Axis::forward, Only(Walls));
}

bool PositionCheck::ValidateLadderCorner(Vec3 corner) const {
    return ValidateAlignedCorner(corner, Axis::forward, Only(BuildLocations));
}

bool PositionCheck::ValidateCeilingCorner(Vec3 corner) const {
    return ValidateAlignedCorner(corner, Axis::up, Only(Ceiling));
}

bool PositionCheck::ValidateAlignedCorner(Vec3 corner, Vec3 localFacingVector, LayerMask layerMask) const {
    const Ref<Collider> support = ValidateBuildingCorner(corner, localFacingVector, layerMask);
    // The same local axis is compared on both objects, so an item turned sideways to its wall is
    // refused even though its rays hit.
    return support && Approximately(support->Object().TransformDirection(localFacingVector),
                                    item.Object().TransformDirection(localFacingVector));
}

/*
 * Builds the layer masks for the editor's rays and does the box arithmetic that turns a hit or a
 * surface into a centre for the item. Positions here are centres, not feet, so half of the item's
 * extent is added wherever something is stood on something else. Nothing here moves an item;
 * callers apply the results.
 */
#include "rooms/editor/PlacementGeometry.h"

#include "core/extensions/VectorExtensions.h"
#include "engine/render/Camera.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "rooms/items/SurfaceMarkers.h"

namespace PlacementMasks {

using GameConstants::Layers::GetAvoidMask;
using GameConstants::Layers::GetHitMask;

LayerMask SkipDefaultLayerMask() { return GetAvoidMask({Default}); }

LayerMask SkipBuildablesAndOrnamentsMask() {
    return GetAvoidMask({Buildable, Ornament, Default, UIEffects, GUIOverlay});
}

LayerMask SkipOrnamentsAndWallsMask() {
    return GetAvoidMask({Ornament, Walls, Ceiling, Default, UIEffects, GUIOverlay});
}

LayerMask SkipAllBuildablesMask() { return SkipOrnamentsAndWallsMask() & ~Only(Buildable); }

LayerMask HitOrnamentsAndWallsMask() { return GetHitMask({Ornament, Walls}); }

LayerMask HitBuildablesAndOrnamentsMask() { return GetHitMask({Buildable, Ornament}); }

LayerMask HitAllBuildablesMask() { return Only(Buildable) | HitOrnamentsAndWallsMask(); }

LayerMask SupportsOf(const PlaceableBuildingV2& item) {
    return item.CanStack() ? SkipOrnamentsAndWallsMask() : SkipAllBuildablesMask();
}

}  // namespace PlacementMasks

namespace PlacementGeometry {

Ray RayThrough(Vec2 screenPoint) { return Camera::Main()->RayThroughScreen(screenPoint); }

std::optional<RaycastHit> CastThrough(Vec2 screenPoint, LayerMask layers) {
    return Physics::Raycast(RayThrough(screenPoint), raycastDistance, layers);
}

// Matching the signs to the normal makes the three axes add up in the projection instead of
// cancelling. A size of (2, 1, 4) along (0, 0, -1) gives (0, 0, -4).
Vec3 GetSizeOnNormalProjection(Vec3 size, Vec3 normal) {
    return Project(VectorExtensions::Abs(size) * VectorExtensions::Sign(normal), normal);
}

Vec3 GetHalfSizeOnNormalProjection(Vec3 size, Vec3 normal) { return GetSizeOnNormalProjection(size, normal) / 2.0f; }

// A top at y 1 and an item 0.4 high give 1.2.
float HeightOnTopOf(const Collider& support, const PlaceableBuildingV2& item) {
    return support.WorldBounds().Max().y + item.Size().y / 2;
}

Vec3 AdjustPositionForOrnaments(const PlaceableBuildingV2& item, Vec3 position) {
    if (!item.CanStack()) return position;
    const float height = item.Size().y;
    // The ray starts 2 above the item's top and ends 2 below its foot. For a height of 1 and a
    // centre at y 1 it runs from 3.5 down to -1.5.
    const Ray down{item.Center() + Axis::up * (stackingRaycastHeight + height / 2), Axis::down};
    const auto hit =
        Physics::Raycast(down, height + 2 * stackingRaycastHeight, PlacementMasks::Only(PlacementMasks::Buildable));
    if (!hit) return position;

    const Ref<PlaceableBuildingV2> below = PlaceableBuildingV2::PlacedAt(*hit->collider);
    const Ref<OrnamentCollider> marker = hit->collider->GetComponent<OrnamentCollider>();
    // Over anything else, such as a chair without a marker, the height stays as it was given.
    if ((below && below->IsSurface()) || (marker && marker->AllowAllBuildables())) {
        position.y = HeightOnTopOf(*hit->collider, item);
    }
    return position;
}

// Only the height changes: over an upright area whose bottom is at y 0, a ladder 3 high gets its
// centre at 1.5.
Vec3 GroundLadder(Vec3 targetPos, Vec3 buildingSize, const Collider& area) {
    const Bounds bounds = area.WorldBounds();
    const Vec3 up = area.Object().Up();
    const Vec3 bottom = bounds.center - GetHalfSizeOnNormalProjection(bounds.size * area.Object().WorldScale(), up);
    return {targetPos.x, bottom.y + GetHalfSizeOnNormalProjection(buildingSize, up).y, targetPos.z};
}

}  // namespace PlacementGeometry

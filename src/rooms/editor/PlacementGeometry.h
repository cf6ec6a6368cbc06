#pragma once

#include "config/SceneConstants.h"
#include "engine/physics/Physics.h"

class PlaceableBuildingV2;

/// The layers that the editor's rays look at or pass through.
namespace PlacementMasks {

using enum GameConstants::Layers::GameLayer;

inline LayerMask Only(GameConstants::Layers::GameLayer layer) { return GetLayerMask(layer); }
LayerMask SkipDefaultLayerMask();
LayerMask SkipBuildablesAndOrnamentsMask();
LayerMask SkipOrnamentsAndWallsMask();
LayerMask SkipAllBuildablesMask();
LayerMask HitOrnamentsAndWallsMask();
LayerMask HitBuildablesAndOrnamentsMask();
LayerMask HitAllBuildablesMask();
/// What an item that is not hung may rest on: the floor, and for an ornament other furniture too.
LayerMask SupportsOf(const PlaceableBuildingV2& item);

}  // namespace PlacementMasks

/// The measuring that dragging, checking and finding a spot have in common.
namespace PlacementGeometry {

inline constexpr float raycastDistance = 200;
/// How far beyond an item its support is looked for.
inline constexpr float raycastHeight = 0.5f;
/// How high above an item a ray starts that looks for something to lift it onto.
inline constexpr float stackingRaycastHeight = 2;

/// Through the main camera.
Ray RayThrough(Vec2 screenPoint);
std::optional<RaycastHit> CastThrough(Vec2 screenPoint, LayerMask layers);

/// The extent of a box along a direction, pointing that way.
Vec3 GetSizeOnNormalProjection(Vec3 size, Vec3 normal);
Vec3 GetHalfSizeOnNormalProjection(Vec3 size, Vec3 normal);
/// The height at which the item's centre is when it stands on the collider.
float HeightOnTopOf(const Collider& support, const PlaceableBuildingV2& item);
/// Lifts an ornament's position onto the table that it is over now.
Vec3 AdjustPositionForOrnaments(const PlaceableBuildingV2& item, Vec3 position);
/// Lowers or raises a ladder's centre until its foot is at the bottom of the area.
Vec3 GroundLadder(Vec3 targetPos, Vec3 buildingSize, const Collider& area);

}  // namespace PlacementGeometry

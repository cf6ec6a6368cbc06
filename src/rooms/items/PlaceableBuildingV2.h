#pragma once

#include "economy/rooms/PlacedItem.h"
#include "engine/physics/Collider.h"
#include "rooms/items/BuildingType.h"

class Animator;
class Renderer;
class Rigidbody;

/// A piece of furniture or a character in a room; the box on its object is its footprint.
class PlaceableBuildingV2 : public PlacedItem {
public:
    static void Describe(TypeBuilder<PlaceableBuildingV2>& type);
    /// The item that a collider belongs to; empty for part of the room, and for an item while it is carried.
    static Ref<PlaceableBuildingV2> PlacedAt(const Collider& collider);

    BuildingFunction Function() const { return buildingFunction; }
    bool IsSurface() const { return buildingFunction == BuildingFunction::GroundSurface; }
    bool CanStack() const { return buildingFunction == BuildingFunction::Ornament; }
    bool OnlyWalls() const { return buildingFunction == BuildingFunction::Wall; }
    bool OnlyCeiling() const { return buildingFunction == BuildingFunction::Ceiling; }
    bool IsLadder() const { return buildingFunction == BuildingFunction::Ladder; }
    bool IsAgainstWall() const { return OnlyWalls() || IsLadder(); }
    /// It rests on the floor or on other furniture, and so can be turned.
    bool IsFloorLike() const { return !IsAgainstWall() && !OnlyCeiling(); }

    // Of the upright box around its collider, in the world.
    Vec3 Size() const { return hitCollider->WorldBounds().size; }
    Vec3 Center() const { return hitCollider->WorldBounds().center; }
    void SetCenter(Vec3 center);
    // A full height above and below its pivot.
    float Top() const { return Object().Position().y + Size().y; }
    float Bottom() const { return Object().Position().y - Size().y; }

    /// Reads its kind from the catalogue.
    void UpdateItem();
    void SetFunction(std::string_view function);
    void Pickup();
    void Release();
    /// While this is on, falling things pass through it.
    void ActivatePhysics(bool shouldActivate);

    BuildingType buildingType = BuildingType::Table;
    bool isCharacter = false;
    Ref<BoxCollider> hitCollider;
    /// False for an item that may not be picked up.
    bool CanMove() const { return canMove; }

private:
    bool canMove = true;
    void OnWake() override;
    void OnStart() override { originalTag = Object().Tag(); }

    BuildingFunction buildingFunction = BuildingFunction::Ground;
    Ref<Rigidbody> rigidbody;
    std::optional<std::string> originalTag;
    Ref<Animator> animator;
};

/*
 * Ties a placed item to its catalogue entry, its tag and its physics body. Waking reads the kind
 * from the catalogue, then caches the collider and animator and adds a rigidbody that stays where
 * it is put. The size and position helpers read that cached collider, so they need a woken item.
 * Carrying works through the tag: Pickup removes it and Release puts it back.
 */
#include "rooms/items/PlaceableBuildingV2.h"

#include "config/SceneConstants.h"
#include "core/extensions/GameObjectExtensions.h"
#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(PlaceableBuildingV2, PlacedItem);

using GameConstants::Animations::AnimTrigger;
using GameConstants::Layers::GameLayer;

void PlaceableBuildingV2::Describe(TypeBuilder<PlaceableBuildingV2>& type) {
    type.Field("buildingType", &PlaceableBuildingV2::buildingType).Field("canMove", &PlaceableBuildingV2::canMove);
}

Ref<PlaceableBuildingV2> PlaceableBuildingV2::PlacedAt(const Collider& collider) {
    // Pickup swaps the tag for Untagged, so this test also leaves out a carried item, although its
    // component is still there.
    if (!GameConstants::Tags::IsBuilding(collider.Object())) return nullptr;
    return collider.GetComponent<PlaceableBuildingV2>();
}

void PlaceableBuildingV2::OnWake() {
    UpdateItem();
    Quarvel::Core::Extensions::GameObjectExtensions::SetLayerRecursively(Object(), Object().Layer());
    // This has to follow the recursive call, which would otherwise put the particles back on the
    // item's own layer.
    for (const Ref<ParticleSystem>& particles : GetComponentsInChildren<ParticleSystem>()) {
        particles->Object().SetLayer(GetLayerNumber(GameLayer::GUIOverlay));
    }
    hitCollider = GetComponent<BoxCollider>();
    animator = GetComponentInChildren<Animator>();

    rigidbody = Object().AddComponent<Rigidbody>();
    rigidbody->freezePosition = true;
    rigidbody->useGravity = false;
    rigidbody->isKinematic = true;
}

// Shifts the pivot by the distance the box has to go, as the two may differ: with the pivot at
// height 0 and the box centre at 1, a wanted centre of 3 puts the pivot at 2.
void PlaceableBuildingV2::SetCenter(Vec3 center) { Object().SetPosition(Object().Position() + center - Center()); }

void PlaceableBuildingV2::UpdateItem() {
    const ShopObject* entry = GameManager::Instance()->Items().Find(PrefabID());
    // An item without an entry keeps the kind it had, which is Ground on a fresh one.
    if (!entry) {
        Log::Warning("Couldn't find item for prefabID: {}", PrefabID());
        return;
    }
    SetFunction(entry->function);
    isCharacter = entry->isCharacter;
}

void PlaceableBuildingV2::SetFunction(std::string_view function) {
    namespace Texts = GameConstants::ItemFunctions;
    static const std::map<std::string_view, BuildingFunction> functions = {
        {Texts::GroundSurface, BuildingFunction::GroundSurface},
        {Texts::Ornament, BuildingFunction::Ornament},
        {Texts::Wall, BuildingFunction::Wall},
        {Texts::Ceiling, BuildingFunction::Ceiling},
        {Texts::Ladder, BuildingFunction::Ladder},
    };
    const auto found = functions.find(function);
    // Unknown text counts as Ground, which therefore needs no row in the table.
    buildingFunction = found == functions.end() ? BuildingFunction::Ground : found->second;
}

void PlaceableBuildingV2::Pickup() {
    originalTag = Object().Tag();
    Object().SetTag(EnumName(GameConstants::Tags::GameTag::Untagged));
    SetTrigger(animator, AnimTrigger::PickUp);
}

void PlaceableBuildingV2::Release() {
    if (originalTag) Object().SetTag(*originalTag);
    SetTrigger(animator, AnimTrigger::PutDown);
}

void PlaceableBuildingV2::ActivatePhysics(bool shouldActivate) {
    // The position stays frozen and gravity stays off in both states; just the kinematic and
    // trigger flags change.
    rigidbody->isKinematic = !shouldActivate;
    hitCollider->isTrigger = shouldActivate;
}

/*
 * Makes items and brings them into the room. SpawnBuilding copies a model, finds it a spot and
 * opens an editing session; an owned item joins the layout at once, a preview only in
 * PlacePurchasedBuilding. LoadBuilding and the static PlaceBuilding set items down at a known pose
 * without a session. Characters go to their spawners first, which replace the copy with a
 * character of their own, so code after FindSpot must go by placeableBuilding and not by the copy.
 */
#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "economy/rooms/PrefabHelper.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "rooms/RoomManager.h"
#include "rooms/camera/SplineController.h"
#include "rooms/camera/ZoomOnPoint.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/editor/CharacterSpawner.h"
#include "rooms/editor/PlacementEffects.h"
#include "rooms/editor/PlacementGeometry.h"
#include "rooms/editor/PositionCheck.h"
#include "rooms/items/BuildManagerV2.h"
#include "ui/TutorialHooks.h"

namespace {

Ref<SceneObject> CreateItem(const Ref<SceneObject>& original, const std::string& prefabID) {
    const Ref<SceneObject> copy = Instantiate(original);
    // Read before the name is overwritten, as it tells which item the model was made for.
    const std::string wokeAs = PrefabHelper::BuildingNameToPrefabId(copy->Name());
    copy->SetName(PrefabHelper::AppendUniqueBuildingNameIdentifier(prefabID));
    // A model that stands in for a missing one must still be of the item's kind.
    const Ref<PlaceableBuildingV2> item = copy->GetComponent<PlaceableBuildingV2>();
    if (item && wokeAs != prefabID) item->UpdateItem();
    return copy;
}

}  // namespace

Ref<SceneObject> BuildingPlacementV2::SpawnBuilding(const Ref<SceneObject>& item, const std::string& prefabID,
                                                    bool ownsItem) {
    if (!item || !GameConstants::Tags::IsBuilding(*item)) {
        Log::Error("Tried to spawn an item that didn't have the building tag.");
        return nullptr;
    }
    // One item is open at a time. A placed one is put down and an unpaid preview deleted before
    // placeableBuilding is pointed at the new copy.
    DeselectBuilding();

    const Ref<SceneObject> copy = CreateItem(item, prefabID);
    placeableBuilding = copy->GetComponent<PlaceableBuildingV2>();
    isPreviewingItem = !ownsItem;
    // The pose left from the item edited before must not become this one's place of return.
    originalPose.reset();
    if (isPreviewingItem) ChooseCameraView();
    if (!FindSpot()) {
        // The copy still exists here: a spawner destroys it only when FindSpot succeeds.
        CancelBuildingInstantiation(*copy);
        return nullptr;
    }
    // An owned item dropped where it may not stand goes back to the free spot that it was given, not into another.
    if (ownsItem) originalPose = Pose{placeableBuilding->Object().Position(), placeableBuilding->Object().Rotation()};
    FinalizeBuildingInstantiation();
    return placeableBuilding->Object();
}

void BuildingPlacementV2::ChooseCameraView() {
    const Ref<SplineController> views = FindComponent<SplineController>();
    // Floor-like items want the top view and others the front, so the view is switched only if the
    // present one does not match. The flag remembers this for RestoreCameraView.
    didSwitchViews = views && views->IsTopView() != placeableBuilding->IsFloorLike();
    if (didSwitchViews) views->SwitchViews();
    if (const Ref<ZoomOnPoint> zoomer = FindComponent<ZoomOnPoint>()) zoomer->snapBack = true;
}

void BuildingPlacementV2::RestoreCameraView() {
    // Runs at the end of each session but acts only if the view was switched, and clearing the
    // flag keeps it from switching twice.
    if (std::exchange(didSwitchViews, false)) FindComponent<SplineController>()->SwitchViews();
}

bool BuildingPlacementV2::FindSpot() {
    // A character without a usable spawner falls through to the automatic search, just as
    // furniture does when its own spawner search fails.
    if (placeableBuilding->isCharacter && LookForCharacterSpawner()) return true;
    SpotFinder finder(*placeableBuilding, surfaces, ItemZLimit());
    return (!placeableBuilding->isCharacter && finder.LookForItemSpawner()) || finder.LookForAutoSpawnPosition();
}

/// Swaps the copy for the character that its spawner makes.
bool BuildingPlacementV2::LookForCharacterSpawner() {
    SceneObject& copy = placeableBuilding->Object();
    const auto spawners = CharacterSpawner::FindAll(placeableBuilding->PrefabID());
    if (spawners.empty()) Log::Warning("No spawner for character {} was found!", copy.Name());

    for (const Ref<CharacterSpawner>& spawner : spawners) {
        // Out of the way, or it would block its own spot.
        copy.SetActive(false);
        // It joins the layout as any other new item does.
        if (const Ref<PlaceableBuildingV2> character = spawner->LoadCharacter(/*ownsCharacter=*/false)) {
            copy.DestroyNow();
            // Replaces the reference to the destroyed copy at once; the rest of the spawn works on
            // the new character.
            placeableBuilding = character;
            // Undoes the turn that the character took over from its spawner.
            character->Object().SetEulerAngles(Vec3(0));
            return true;
        }
        Log::Error("Could not load character: {}", spawner->prefabID);
        // Needed again by the next spawner's attempt or by the automatic search that follows.
        copy.SetActive(true);
    }
    return false;
}

void BuildingPlacementV2::FinalizeBuildingInstantiation() {
    // A character from a spawner already got its id in LoadCharacter, and a second one would
    // replace it.
    if (placeableBuilding->uID == 0) placeableBuilding->uID = GameManager::Instance()->NextBuildingID();
    if (!isPreviewingItem) GameManager::Instance()->AddBuildable(*placeableBuilding);
    // No press is being timed, so the gizmo appears filled.
    ShowGizmo(0);
    BeginEdit();
}

// BeginEdit has not run yet, so there is no session to end; it is enough to destroy the copy and
// reset what SpawnBuilding set. The name is logged while the copy still exists.
void BuildingPlacementV2::CancelBuildingInstantiation(SceneObject& copy) {
    Log::Warning("Couldn't find a spawn point for this item: {}", copy.Name());
    copy.DestroyNow();
    didSwitchViews = false;
    isPreviewingItem = false;
    placeableBuilding = nullptr;
}

Ref<SceneObject> BuildingPlacementV2::PlacePurchasedBuilding() {
    // Returns empty when there is no preview, so a second call for the same purchase does not add
    // the item again.
    if (!std::exchange(isPreviewingItem, false)) return nullptr;
    const Ref<PlaceableBuildingV2> item = placeableBuilding;
    if (item->isCharacter) {
        PlaceCharacter(*item);
    } else {
        Sound::Post(GameConstants::SonvardEvents::ItemPurchased);
        OnFurnitureBought.Raise();
        effects->PlayItemEffect(*item);
    }
    // Must precede PlaceBuilding, which updates the item's entry in the layout and would find
    // none.
    GameManager::Instance()->AddBuildable(*item);
    PlaceBuilding();
    TutorialHooks::Current().OnTrigger(TriggerHookType::PlaceBuildable);
    return item->Object();
}

void BuildingPlacementV2::PlaceCharacter(PlaceableBuildingV2& characterBuilding) {
    Sound::Post(GameConstants::SonvardEvents::CharacterPurchased);
    effects->PlayCharacterEffect(characterBuilding);
}

Ref<PlaceableBuildingV2> BuildingPlacementV2::LoadBuilding(const std::string& prefabID, Vec3 position, Vec3 rotation,
                                                           int UID) {
    const Ref<SceneObject> own = BuildManagerV2::GetBuilding(prefabID);
    // An item without a model of its own gets the default one, but keeps its own prefab id in its
    // name.
    return PlaceBuilding(prefabID, own ? own : RoomManager::Instance()->DefaultItemPrefab(), position, rotation, UID);
}

Ref<PlaceableBuildingV2> BuildingPlacementV2::PlaceBuilding(const std::string& prefabID,
                                                            const Ref<SceneObject>& building, Vec3 position,
                                                            Vec3 rotation, int UID) {
    const Ref<SceneObject> copy = CreateItem(building, prefabID);
    copy->SetPosition(position);
    copy->SetEulerAngles(rotation);
    const Ref<PlaceableBuildingV2> item = copy->GetComponent<PlaceableBuildingV2>();
    if (!item) {
        Log::Error("PlacementBuilding is null for {}", copy->Name());
        return nullptr;
    }
    // Unlike a spawned item, it takes the id it is given, so that it matches the caller's records.
    item->uID = UID;
    item->Release();
    return item;
}

void BuildingPlacementV2::FixCharacterPosition(PlaceableBuildingV2& building) {
    const float height = building.Size().y;
    // Starts above the character's head, so a floor that it has sunk into is still met from above.
    const Ray down{building.Center() + Axis::up * (height / 2 + PlacementGeometry::raycastHeight), Axis::down};
    if (const auto hit = Physics::Raycast(down, 2 * height + 1, PlacementMasks::Only(PlacementMasks::BuildLocations))) {
        // The centre goes half a height above the floor: at a height of 1.8 on a floor at 0, it is
        // set to 0.9. Without a hit the character stays where it was.
        building.SetCenter(hit->point + Axis::up * (height / 2));
    }
    // The check follows the move to the floor, so it judges the place where the character would
    // really stand.
    if (PositionCheck(building, ItemZLimit()).Passes()) return;

    Log::Warning(
        "Something is blocking the character position, or the spawner is in an invalid location. Will attempt to "
        "autospawn");
    // The last resort. If it fails too, that is only logged, and the caller is not told.
    if (!SpotFinder(building, surfaces, ItemZLimit()).LookForSpawnOnAllSurfaces()) {
        Log::Error("Couldn't auto-spawn character");
    }
}

/*
 * Runs the editing session of one room item, from BeginEdit to EndEdit. PickUp and SpawnBuilding
 * set placeableBuilding and open the session; turning and dragging then check each new position,
 * and PlaceBuilding or DeleteBuilding closes it. isEditingObject tells whether a session is open,
 * and isPreviewingItem decides whether leaving it puts the item down or discards it. The box that
 * catches fingers may be larger than the item, so it has to be back at its true size before a
 * position is checked.
 */
#include "rooms/editor/BuildingPlacementV2.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "rooms/RoomManager.h"
#include "rooms/camera/SplineInterpolator.h"
#include "rooms/camera/ZoomOnPoint.h"
#include "rooms/editor/FurnitureEditorGizmoV2.h"
#include "rooms/editor/PlacementEffects.h"
#include "rooms/editor/PlacementGeometry.h"
#include "rooms/editor/PositionCheck.h"
#include "rooms/pickups/CoinSpawner.h"
#include "scenes/GameContext.h"
#include "services/platform/HapticFeedback.h"

REGISTER_TYPE(BuildingPlacementV2, Component);

void BuildingPlacementV2::Describe(TypeBuilder<BuildingPlacementV2>& type) {
    type.Field("minVolumeForManipulation", &BuildingPlacementV2::minVolumeForManipulation)
        .Field("longTapDuration", &BuildingPlacementV2::longTapDuration)
        .Field("gizmoTweenOutDuration", &BuildingPlacementV2::gizmoTweenOutDuration)
        .Field("characterOnlyDepth", &BuildingPlacementV2::characterOnlyDepth)
        .Field("screenToWorldScaler", &BuildingPlacementV2::screenToWorldScaler);
}

void BuildingPlacementV2::OnSingletonAwake() {
    // Effects set up on the object are preferred; a default set is added so that `effects` can be
    // used without a check.
    effects = GetComponent<PlacementEffects>();
    if (!effects) effects = Object().AddComponent<PlacementEffects>();
}

void BuildingPlacementV2::OnStart() {
    RoomManager::OnLeavingItemFocus.Subscribe(this, &BuildingPlacementV2::RemoveBuildingFocus);
    GameContext::Instance()->SceneLoadedEvent.Subscribe(this, &BuildingPlacementV2::OnSceneLoadedEvent);
    // A scene need not have either camera mover, so each is subscribed to only if it is found.
    if (const Ref<SplineInterpolator> flight = FindComponent<SplineInterpolator>()) {
        flight->CameraPositionChanged.Subscribe(this, &BuildingPlacementV2::OnCameraPositionChanged);
    }
    if (const Ref<ZoomOnPoint> zoomer = FindComponent<ZoomOnPoint>()) {
        zoomer->CameraPositionChanged.Subscribe(this, &BuildingPlacementV2::OnCameraPositionChanged);
    }
}

void BuildingPlacementV2::OnCameraPositionChanged() {
    // The gizmo is placed in screen coordinates, so it would drift off the item when the camera
    // alone moves.
    if (isEditingObject) UpdateEditorGizmoPosition();
}

void BuildingPlacementV2::OnSceneLoadedEvent() {
    if (!GameManager::IsInCastle()) return;
    // Presses pick nothing up until a castle scene has loaded, as the flag starts out false.
    isPlacementEnabled = true;
    surfaces = RoomSurfaces::Collect();
    // The setting has to be exactly "TRUE"; any other text leaves the boxes as they are.
    shouldResizeColliders = ConfigManager::General().GetString("BUILDING_PLACEMENT_RESIZE") == "TRUE";
}

FurnitureEditorGizmoV2& BuildingPlacementV2::EditorGizmo() {
    if (!gizmo) {
        // The gizmo may be inactive when it is first needed, and a plain search would miss it.
        gizmo = RoomManager::Instance()->EditorCanvas()->GetComponentInChildren<FurnitureEditorGizmoV2>(
            Search::IncludeInactive);
        gizmo->Wake();
    }
    return *gizmo;
}

std::string BuildingPlacementV2::GetCurrentBuildingItemPrefabId() const {
    return placeableBuilding ? placeableBuilding->PrefabID() : std::string();
}

bool BuildingPlacementV2::HasChildBuildings() const {
    return placeableBuilding && GameManager::Instance()->HasChildBuildings(placeableBuilding->uID);
}

// With a floor whose smallest z is -4 and the default depth of 1, the limit is -3.
float BuildingPlacementV2::ItemZLimit() const { return CoinSpawner::Instance()->Floor().Min().z + characterOnlyDepth; }

void BuildingPlacementV2::UpdateParent(const Ref<PlaceableBuildingV2>& item) {
    if (!item) {
        Log::Error("The specified building had no PlaceableBuildingV2 component on it.");
        return;
    }
    if (!item->CanStack()) return;
    const float height = item->Size().y;
    // The ray starts at the item's top and runs past its base. For a height of 0.4 it is 1.8 long
    // and so ends 1.4 below the base.
    const Ray down{item->Center() + Axis::up * (height / 2), Axis::down};
    const auto hit = Physics::Raycast(down, 2 * height + 1, PlacementMasks::Only(PlacementMasks::Buildable));
    const bool standsOnItem = hit && PlaceableBuildingV2::PlacedAt(*hit->collider);
    // An ornament that no longer stands on an item is set free, or it would go on moving with its
    // old support.
    item->Object().SetParent(standsOnItem ? &hit->collider->Object() : nullptr);
}

// Needs placeableBuilding to be set. The position counts as legal until the first check, and the
// plane is shown before SetLastPositionLegal colours it.
void BuildingPlacementV2::BeginEdit() {
    isEditingObject = true;
    panHold.emplace();
    placeableBuilding->ActivatePhysics(true);
    effects->ShowPlacementPlane(*placeableBuilding);
    SetLastPositionLegal(true);
    EditorGizmo().ShowRefusal({});
}

// Leaves placeableBuilding, originalPose and wasLastPositionLegal alone, because PlaceBuilding
// still reads them afterwards. isPreviewingItem is cleared here, so a caller that depends on it
// must look at it first, as DeleteBuilding does.
void BuildingPlacementV2::EndEdit() {
    ExpandColliderSize(false);
    placeableBuilding->ActivatePhysics(false);
    isEditingObject = false;
    panHold.reset();
    isPreviewingItem = false;
    isDraggingObject = false;
    drag.reset();
    HideGizmo();
    effects->HidePlacementPlane();
    RestoreCameraView();
}

void BuildingPlacementV2::Rotate() {
    if (!isEditingObject) return;
    // The check must see the true box; with the enlarged one a small item could be refused a spot
    // that it fits.
    ExpandColliderSize(false);
    placeableBuilding->Object().Rotate({0, 90, 0});
    ValidateCurrentPosition();
    ExpandColliderSize(true);
}

bool BuildingPlacementV2::ValidateCurrentPosition() {
    // Without a session the answer is false, and the last verdict stays as it was.
    if (!isEditingObject) return false;
    const PositionCheck::Refusal why = PositionCheck(*placeableBuilding, ItemZLimit()).Why();
    SetLastPositionLegal(why == PositionCheck::Refusal::None);
    EditorGizmo().ShowRefusal(PositionCheck::TextKey(why));
    return wasLastPositionLegal;
}

void BuildingPlacementV2::SetLastPositionLegal(bool isLegal) {
    wasLastPositionLegal = isLegal;
    EditorGizmo().SetPositionValidity(isLegal);
    effects->ColorPlacementPlane(isLegal);
}

void BuildingPlacementV2::PlaceBuilding() {
    if (!isEditingObject) return;
    EndEdit();
    placeableBuilding->Release();
    HapticFeedback::Instance()->Trigger(HapticFeedback::FeedbackType::ImpactMedium);

    // A refused item returns to its original pose. One without such a pose stays where it is.
    if (!wasLastPositionLegal && originalPose) {
        placeableBuilding->Object().SetPosition(originalPose->position);
        placeableBuilding->Object().SetRotation(originalPose->rotation);
    }
    // Comes after the pose is settled, so that the support is looked for under the final place.
    UpdateParent(placeableBuilding);
    // Ornaments hanging under the item have moved along with it, so their entries are brought up
    // to date too.
    for (const Ref<PlaceableBuildingV2>& moved : placeableBuilding->GetComponentsInChildren<PlaceableBuildingV2>()) {
        GameManager::Instance()->UpdateBuildable(*moved);
    }
}

void BuildingPlacementV2::RemoveBuildingFocus() {
    if (isPreviewingItem) {
        // The session stays open; the preview merely gives up its place on the back stack.
        EditorGizmo().LeaveBackStack();
    } else {
        PlaceBuilding();
    }
}

void BuildingPlacementV2::DeselectBuilding() {
    if (isPreviewingItem) {
        DeleteBuilding();
    } else {
        PlaceBuilding();
    }
}

void BuildingPlacementV2::DeleteBuilding() {
    if (!isEditingObject) return;
    // A preview has not joined the layout yet, so there is no entry to remove.
    if (isPreviewingItem) {
        EditorGizmo().LeaveBackStack();
        RoomManager::Instance()->EnableShopButton();
    } else {
        GameManager::Instance()->RemoveBuildable(*placeableBuilding);
    }
    EndEdit();
    // EndEdit still needs the item, so it is let go only now. The member is emptied as part of the
    // same step and does not outlast the object.
    std::exchange(placeableBuilding, nullptr)->Object().Destroy();
}

void BuildingPlacementV2::TogglePlacement(bool isEnabled) {
    isPlacementEnabled = isEnabled;
    // Does nothing more when no item is open, since PlaceBuilding then returns at once.
    if (!isEnabled) DeselectBuilding();
}

void BuildingPlacementV2::ShowGizmo(float fillTime) {
    EditorGizmo().Activate(fillTime, *placeableBuilding, isPreviewingItem);
    UpdateEditorGizmoPosition();
}

void BuildingPlacementV2::HideGizmo() { EditorGizmo().Deactivate(gizmoTweenOutDuration); }

void BuildingPlacementV2::UpdateEditorGizmoPosition() {
    if (!placeableBuilding) return;
    FurnitureEditorGizmoV2& gizmo = EditorGizmo();
    const Vec2 point = Camera::Main()->WorldToScreen(placeableBuilding->Center());
    // Keeps the whole gizmo on the screen. If it reaches from -80 to 80 around its position on a
    // screen 1000 wide, x is held between 80 and 920.
    const Vec2 onScreen{Clamp(point.x, -gizmo.XMin(), Screen::Size().x - gizmo.XMax()),
                        Clamp(point.y, -gizmo.YMin(), Screen::Size().y - gizmo.YMax())};
    gizmo.SetPosition(gizmo.ClearOfFaces(gizmo.ClearOfHud(onScreen), placeableBuilding->Object()));
}

void BuildingPlacementV2::ExpandColliderSize(bool expand) {
    // originalBoundsSize doubles as the mark of an enlarged box. Asking twice for the same state
    // does nothing, so the box never grows twice and its true size is never overwritten.
    if (!shouldResizeColliders || expand == originalBoundsSize.has_value()) return;
    if (!placeableBuilding) {
        Log::Warning("Current Building was null when requested to expand collider size!");
        return;
    }
    BoxCollider& box = *placeableBuilding->hitCollider;
    if (!expand) {
        box.SetSize(*std::exchange(originalBoundsSize, std::nullopt));
        return;
    }
    const float diagonal = glm::length(placeableBuilding->Size());
    // Despite its name the minimum is compared with a diagonal, not a volume. An item without size
    // is left out, as it would divide by zero.
    if (diagonal <= 0 || diagonal >= minVolumeForManipulation) return;
    originalBoundsSize = box.Size();
    // With the default minimum of 0.5, an item whose diagonal is 0.25 gets a box twice as large
    // along each axis.
    box.SetSize(box.Size() * (minVolumeForManipulation / diagonal));
}

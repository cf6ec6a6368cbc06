/*
 * Turns the pointer's state in each frame into taps, long presses and drags. While the pointer is
 * held, CheckPress times the press in clickTimer and picks the item up once it is long enough, and
 * Drag moves the open item. When the pointer is let go, CheckTap reports a short press and Release
 * clears the state for the next one. The session itself outlives the press, so an open item can be
 * dragged again.
 */
#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "rooms/camera/CameraPanv2.h"
#include "rooms/camera/InputHelper.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/editor/FurnitureEditorGizmoV2.h"
#include "rooms/editor/PlacementGeometry.h"

using namespace PlacementGeometry;
using namespace PlacementMasks;

namespace {

bool IsIntercepted() { return InputHelper::Instance()->IsInputIntercepted(); }

bool IsMovingCamera() {
    const Ref<CameraPanv2> panner = Camera::Main()->GetComponent<CameraPanv2>();
    // A second finger counts as camera movement even before the camera pans.
    return Input::TouchCount() > 1 || (panner && panner->IsPanning());
}

}  // namespace

void BuildingPlacementV2::OnFrame() {
    if (!GameManager::IsInCastle() || !Camera::Main()) return;
    if (Input::PointerHeld()) {
        needsClickRelease = true;
        CheckPress();
        // Runs after CheckPress, so an item picked up in this frame is already open here.
        Drag();
    } else if (std::exchange(needsClickRelease, false)) {
        // Must come before Release, which sets the timer that CheckTap reads back to 0.
        CheckTap();
        Release();
    }
}

void BuildingPlacementV2::CheckTap() {
    // With the default duration of 1 second, a press of 0.3 seconds is a tap and one of 1.2 is
    // not.
    if (IsClickTimerReset() || IsLongClicking() || isEditingObject || IsIntercepted()) return;
    const auto hit = CastThrough(inputPosition, SkipDefaultLayerMask());
    if (!hit) return;
    if (const Ref<PlaceableBuildingV2> item = PlaceableBuildingV2::PlacedAt(*hit->collider)) OnItemTapped.Raise(*item);
}

void BuildingPlacementV2::CheckPress() {
    // Time has passed without an item under the finger. Such a press is ignored until it ends, so
    // sliding onto an item does not pick it up.
    const bool beganElsewhere = !IsClickTimerReset() && !didClickObject;
    if (!isPlacementEnabled || beganElsewhere || isEditingObject || IsIntercepted()) return;

    inputPosition = Input::PointerPosition();
    const Ref<PlaceableBuildingV2> item = PressedItem();
    didClickObject = static_cast<bool>(item);
    if (!item) {
        HideGizmo();
    } else if (item->CanMove()) {
        placeableBuilding = item;
        // The gizmo fills for as long as the press has to last.
        ShowGizmo(longTapDuration);
        if (IsLongClicking()) return PickUp();
    }
    clickTimer += Time::Delta();
}

Ref<PlaceableBuildingV2> BuildingPlacementV2::PressedItem() const {
    if (IsMovingCamera()) return nullptr;
    // The ray passes through the room's obstacles, or an item that was left inside one could never be moved again.
    for (const RaycastHit& hit :
         Physics::RaycastAll(RayThrough(inputPosition), raycastDistance, HitAllBuildablesMask())) {
        // A wall ends the search, so items listed after it cannot be picked.
        if (GameConstants::Tags::IsWall(hit.collider->Object())) break;
        if (const Ref<PlaceableBuildingV2> item = PlaceableBuildingV2::PlacedAt(*hit.collider)) return item;
    }
    return nullptr;
}

void BuildingPlacementV2::PickUp() {
    SceneObject& object = placeableBuilding->Object();
    placeableBuilding->Pickup();
    object.SetParent(nullptr);
    // Taken after the item has left its parent and before any dragging, as this is where a refused
    // item returns.
    originalPose = Pose{object.Position(), object.Rotation()};
    drag.emplace(*placeableBuilding, inputPosition, screenToWorldScaler);

    BeginEdit();
    EditorGizmo().SetupButtons(*placeableBuilding, false);
    ExpandColliderSize(true);
}

void BuildingPlacementV2::Drag() {
    if (!isEditingObject || IsIntercepted()) return;
    // Without a drag under way, a press beside the item closes the session. A preview stays open,
    // since it still has to be bought or discarded.
    if ((!drag && !IsPointerOnItem()) || IsMovingCamera()) {
        if (!isPreviewingItem) RemoveBuildingFocus();
        return;
    }
    if (!drag) drag.emplace(*placeableBuilding, Input::PointerPosition(), screenToWorldScaler);

    // Done after the hit test, which profits from the larger box, and before the check, which
    // needs the true one.
    ExpandColliderSize(false);
    if (!drag->Follow(Input::PointerPosition())) return;
    isDraggingObject = true;
    UpdateEditorGizmoPosition();
    ValidateCurrentPosition();
}

bool BuildingPlacementV2::IsPointerOnItem() const {
    const Ray ray = RayThrough(Input::PointerPosition());
    const auto isItem = [this](const RaycastHit& hit) { return hit.collider == placeableBuilding->hitCollider; };
    // Looks through all hits, so something in front of the item does not keep it from being
    // grabbed.
    return std::ranges::any_of(Physics::RaycastAll(ray, raycastDistance, HitBuildablesAndOrnamentsMask()), isItem);
}

void BuildingPlacementV2::Release() {
    if (isEditingObject) {
        placeableBuilding->Release();
        UpdateEditorGizmoPosition();
        // Makes the item easy to catch again for the next press.
        ExpandColliderSize(true);
    } else {
        HideGizmo();
    }
    clickTimer = 0;
    didClickObject = false;
    isDraggingObject = false;
    drag.reset();
}

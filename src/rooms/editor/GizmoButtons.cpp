/*
 * Carries out the gizmo's buttons by passing each press on to the placement editor. Cancel and the
 * back button both end in ReturnToShop, which drops a previewed item, while Confirm buys it and
 * GoToInventory stores a placed one. The outcomes leave through the static events OnPreviewEnded
 * and OnBeautyMoved. Handlers that need the item's id copy it before the building is deleted or
 * placed, because the editor answers for its current building.
 */
#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "economy/rooms/BeautyMeterLock.h"
#include "economy/rooms/ItemInventory.h"
#include "economy/rooms/ItemPurchase.h"
#include "engine/audio/Sound.h"
#include "rooms/RoomManager.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/editor/FurnitureEditorGizmoV2.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "save/SaveKeys.h"
#include "services/platform/HapticFeedback.h"
#include "ui/TutorialHooks.h"
#include "ui/popups/QuillaryPopupManager.h"

namespace Sounds = GameConstants::SonvardEvents;
using Feedback = HapticFeedback::FeedbackType;

void FurnitureEditorGizmoV2::RotateLeft() {
    if (IsDragging()) return;
    Sound::Post(Sounds::ItemRotate);
    Editor().Rotate();
    HapticFeedback::Instance()->Trigger(Feedback::SelectionChange);
}

void FurnitureEditorGizmoV2::Place() {
    if (IsDragging()) return;
    Sound::Post(Sounds::ButtonSfx);
    Editor().PlaceBuilding();
}

void FurnitureEditorGizmoV2::Cancel() { ReturnToShop(Sounds::PanelOutSfx); }

// Differs from Cancel in its sound and in being ignored during the tutorial.
void FurnitureEditorGizmoV2::OnBackPressed() {
    if (TutorialHooks::Current().IsInTutorial()) return;
    ReturnToShop(Sounds::PanelBackSfx);
}

void FurnitureEditorGizmoV2::ReturnToShop(const char* sound) {
    if (IsDragging() || !Editor().IsPreviewingItem()) return;
    Sound::Post(sound);
    const std::string prefabID = Editor().GetCurrentBuildingItemPrefabId();
    // The building is deleted before the event goes out, so listeners run when the preview is
    // already gone.
    Editor().DeleteBuilding();
    OnPreviewEnded.Raise(false, prefabID);
}

void FurnitureEditorGizmoV2::GoToInventory() {
    if (IsDragging() || !Editor().IsEditingObject()) return;
    Sound::Post(Sounds::ButtonSfx);
    // An item that carries others is refused before anything changes, so the inventory and the
    // room stay as they were.
    if (Editor().HasChildBuildings()) {
        QuillaryPopupManager::Instance()->ShowMessagePopup("MENU_CANT_MOVE_ITEM_TO_INVENTORY_TITLE",
                                                           "MENU_CANT_MOVE_ITEM_TO_INVENTORY_BODY", "MENU_OK");
        return;
    }
    const std::string prefabID = Editor().GetCurrentBuildingItemPrefabId();
    const BeautyMeterLock lock;  // the room's beauty drops as the points leave
    ItemInventory::AddInventoryItem(prefabID);
    Editor().DeleteBuilding();
    // Storing an item worth 30 points raises -30.
    OnBeautyMoved.Raise(-ItemInventory::GetBeautyPoints(prefabID), nullptr);
    SaveKeys::NumItemStorage.Increment();
}

void FurnitureEditorGizmoV2::Confirm() {
    if (IsDragging() || !Editor().IsPreviewingItem()) return;
    // Leaves the stack before the purchase starts, so that a back press no longer reaches this
    // gizmo.
    LeaveBackStack();
    Sound::Post(Sounds::ButtonSfx);

    const std::string prefabID = Editor().GetCurrentBuildingItemPrefabId();
    // The room's beauty waits for the points to land; without a flight the lock ends with this call.
    const BeautyMeterLock lock;
    // Declared outside the try so that the check below can read it; a throw skips the assignment.
    ItemPurchase bought;
    try {
        // Inside the try as well: a listener that throws ends in the failure message, and nothing
        // is bought.
        OnPreviewEnded.Raise(true, prefabID);
        RoomManager::Instance()->EnableShopButton();
        // BuyIntoRoom gets the placing as a callback, which returns null if the editor placed
        // nothing.
        bought = ItemPurchase::BuyIntoRoom(prefabID, []() -> Ref<PlacedItem> {
            const Ref<SceneObject> placed = Editor().PlacePurchasedBuilding();
            return placed ? placed->GetComponent<PlaceableBuildingV2>() : nullptr;
        });
    } catch (const std::exception& failure) {
        Log::Error("Could not confirm item purchase: {}", failure.what());
        QuillaryPopupManager::Instance()->ShowMessagePopup({}, "MENU_HCSTORE_PURCHASE_FAILED_TITLE", "MENU_OK");
    }
    // Beauty moves only for an item that was both bought and placed.
    if (!bought.item || !bought.placed) return;
    if (GameManager::Instance()->Rooms().CheckIfRoomWillUnlock()) RoomManager::Instance()->DisableAllUIButtons();
    OnBeautyMoved.Raise(bought.item->beauty, bought.placed->Object());
    // Read only now, after the purchase and the listeners have run, so a gizmo hidden in the
    // meantime gives no haptic.
    if (isActive) HapticFeedback::Instance()->Trigger(Feedback::ImpactMedium);
}

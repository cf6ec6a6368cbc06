/*
 * Draws an item's card and carries out its taps. SetItem stores the item and its ownership, and
 * UpdateUI turns them into text, picture, lock and badges. A tap then goes one of two ways: a card
 * on sale asks the editor for a preview of a purchase, while a stored piece is placed directly.
 * Both ways need a free spot from BuildingPlacementV2, and when there is none a popup offers
 * another outcome, storage or a sale. Placing and selling both take the piece out through
 * RemoveItemFromInventory, which keeps itemCount in step with the storage.
 */
#include "rooms/shop/ShopItemButton.h"

#include "economy/GameManager.h"
#include "economy/rooms/BeautyMeterLock.h"
#include "economy/rooms/ItemInventory.h"
#include "economy/rooms/ItemPurchase.h"
#include "economy/rooms/ItemSpriteManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "rooms/RoomManager.h"
#include "rooms/beauty/BeautyMeterController.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/items/BuildManagerV2.h"
#include "rooms/shop/SellItemPopup.h"
#include "rooms/shop/ShopController.h"
#include "save/SaveKeys.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(ShopItemButton, ShopButton);

namespace {

constexpr float lockedAlpha = 0.5f;

// An ID that contains "item_rp" in any letter case gets a second paragraph in red below the usual
// message; other IDs get the message alone.
std::string NoSpotForStoredItemMessage(const ShopObject& item) {
    const std::string message = Localization::GetString("MENU_NO_VALID_SPOT_FROM_INVENTORY_BODY");
    if (Strings::ToLower(item.prefabID).find("item_rp") == std::string::npos) return message;
    return fmt::format("{}\n \n<color=#CD2F2FFF>{}</color>", message,
                       Localization::GetString("MENU_SELL_PRIZE_ITEM_DESC"));
}

}  // namespace

// The registered strings are independent of the C++ identifiers, so renaming a member leaves its
// registered name as it was.
void ShopItemButton::Describe(TypeBuilder<ShopItemButton>& type) {
    type.Field("nameText", &ShopItemButton::nameText);
    type.Field("beautyContainer", &ShopItemButton::beautyContainer).Field("beautyText", &ShopItemButton::beautyText);
    type.Field("itemImage", &ShopItemButton::itemImage).Field("gradientImage", &ShopItemButton::gradientImage);
    type.Field("background", &ShopItemButton::background);
    type.Field("lockedBackgroundSprite", &ShopItemButton::lockedBackgroundSprite);
    type.Field("unlockedBackgroundSprite", &ShopItemButton::unlockedBackgroundSprite);
    type.Field("animator", &ShopItemButton::animator);
    type.Field("costText", &ShopItemButton::costText).Field("costImage", &ShopItemButton::costImage);
    type.Field("newIcon", &ShopItemButton::newIcon).Field("lockedOverlay", &ShopItemButton::lockedOverlay);
    type.Field("lockedNameTextColor", &ShopItemButton::lockedNameTextColor);
    type.Field("unlockedNameTextColor", &ShopItemButton::unlockedNameTextColor);
    type.Field("sellButton", &ShopItemButton::sellButton);
    type.Field("countContainer", &ShopItemButton::countContainer).Field("countText", &ShopItemButton::countText);
    type.Method("OnClick", &ShopItemButton::OnClick).Method("OnClickSell", &ShopItemButton::OnClickSell);
    type.Method("OnStartClick", &ShopItemButton::OnStartClick).Method("OnStopClick", &ShopItemButton::OnStopClick);
}

// The count goes back to 1 before the redraw, so a reused card doesn't keep the last item's stack.
// To stand for more pieces, itemCount has to be raised afterwards and UpdateUI run again.
void ShopItemButton::SetItem(const ShopObject& shownItem, bool isOwned) {
    item = shownItem;
    ownsItem = isOwned;
    ResetItemCount();
    UpdateUI();
}

void ShopItemButton::UpdateUI() {
    const bool isUnlocked = ItemInventory::IsUnlocked(item);
    // Kept for the taps: BuyItem and OnClickPlace read this flag and don't look the prefab up
    // again.
    hasPrefab = BuildManagerV2::HasPrefab(item.prefabID);
    // Only an unlocked item shows the "MISSING: " text; a locked one without a prefab still shows
    // its localized name.
    nameText->SetText(isUnlocked && !hasPrefab ? "MISSING: " + item.prefabID
                                               : Localization::GetString(item.prefabID + "_name"));
    beautyText->SetText(std::to_string(item.beauty));
    ShowPicture();
    // A stored piece is drawn as unlocked even if its item is locked for purchase.
    ShowLock(!ownsItem && !isUnlocked);

    const bool isOnSale = !ownsItem && isUnlocked;
    costText->SetText(std::to_string(item.cost));
    costText->Object().SetActive(isOnSale);
    costImage->SetActive(isOnSale);
    newIcon->SetActive(!ownsItem && ItemInventory::IsNewUnlocked(item));

    sellButton->SetActive(ownsItem);
    // A single piece shows no count; three pieces show "x3".
    countContainer->SetActive(ownsItem && itemCount > 1);
    countText->SetText(fmt::format("x{}", itemCount));
}

void ShopItemButton::OnClick() {
    Sound::Post(GameConstants::SonvardEvents::Button2Sfx);
    if (ownsItem) {
        OnClickPlace();
    } else {
        OnClickBuy();
    }
}

void ShopItemButton::OnClickSell() {
    ShowSellItemPopup(item.prefabID, [self = Ref(this)] { self->SellItem(); });
}

void ShopItemButton::OnStartClick() { animator->SetTrigger("Pressed"); }

void ShopItemButton::OnStopClick() { animator->SetTrigger("Normal"); }

void ShopItemButton::StartGlow() { animator->SetTrigger("GlowShopButton"); }

void ShopItemButton::ShowPicture() {
    // The ID is copied at the time of the request, to be compared with the card's item when the
    // answer comes. Until then, or if no picture comes, the image keeps the sprite it had.
    const auto show = [self = Ref(this), id = item.prefabID](const AssetRef<Sprite>& picture) {
        // By now the card may have been given to another item.
        if (picture && self && self->ItemPrefabID() == id) self->itemImage->SetSprite(picture);
    };
    ItemSpriteManager::Instance()->GetSpriteAsync(item.prefabID, show);
}

void ShopItemButton::ShowLock(bool isLocked) {
    background->SetSprite(isLocked ? lockedBackgroundSprite : unlockedBackgroundSprite);
    nameText->SetTint(isLocked ? lockedNameTextColor : unlockedNameTextColor);
    // Both branches set the alpha, since a reused card may still be faded from a locked item.
    itemImage->color.a = gradientImage->color.a = isLocked ? lockedAlpha : 1;
    beautyContainer->SetActive(!isLocked);
    lockedOverlay->SetActive(isLocked);
}

void ShopItemButton::OnClickBuy() {
    if (!ItemInventory::IsUnlocked(item)) {
        QuillaryPopupManager::Instance()->ShowMessagePopup(
            "MENU_BUY_POPUP_ITEM_LOCKED_TITLE",
            Localization::Format("MENU_BUY_POPUP_ITEM_LOCKED_BODY", item.levelUnlock), "MENU_OK");
        return;
    }
    // The badge goes before the purchase is tried, so it stays off even if the player can't afford
    // the item. The item leaves the new list before the event is raised, so listeners that count
    // new items see the lower number.
    if (newIcon->IsActiveSelf()) {
        ItemInventory::RemoveNewUnlocked(item);
        newIcon->SetActive(false);
        OnUpdateNewIcon.Raise();
    }
    // A successful BuyItem has disabled the shop button for the length of the preview; a failed
    // one leaves no preview, so the button is enabled.
    if (!BuyItem()) RoomManager::Instance()->EnableShopButton();
}

// Nothing is paid here: the editor takes the coins when the player confirms the preview.
bool ShopItemButton::BuyItem() {
    const Ref<GameManager> game = GameManager::Instance();
    // The checks run from coins to room to free spot, and the first that fails shows its own popup
    // and ends the attempt.
    if (!ItemPurchase::CanAfford(item)) {
        AnalyticManager::Instance()->LogNotEnoughMoney(item.prefabID);
        QuillaryPopupManager::Instance()->ShowNotEnoughCoinsPopup([] { RoomManager::Instance()->GoToGame(); });
        return false;
    }
    if (!ValidateCeilingItem()) return false;

    const Ref<RoomManager> room = RoomManager::Instance();
    // An item without a prefab of its own is previewed with the room's default one, but still
    // under its own ID.
    const Ref<SceneObject> prefab = hasPrefab ? BuildManagerV2::GetBuilding(item.prefabID) : room->DefaultItemPrefab();
    if (!BuildingPlacementV2::Instance()->SpawnBuilding(prefab, item.prefabID, /*ownsItem=*/false)) {
        const auto itemsInRoom = static_cast<int>(game->CreatedBuildings().list.size());
        AnalyticManager::Instance()->LogNotEnoughSpace(item.prefabID, itemsInRoom);
        // Agreeing to this popup buys the item into storage instead.
        ShowNoSpotPopup("MENU_NO_VALID_SPOT_BODY", "MENU_OK", &ShopItemButton::PlaceInInventory);
        return false;
    }
    room->DisableShopButton();
    Sound::Post(GameConstants::SonvardEvents::ItemPlaced);
    const Ref<ShopController> shop = ShopController::Instance();
    // Set so that the next page built scrolls back to this card. OnClick toggles the panel, which
    // is open while a card is being tapped, so the call below closes it.
    shop->focusItem = item.prefabID;
    shop->RegisterShopItemSelected(item.prefabID);
    shop->OnClick();
    return true;
}

// The page changes to the storage only if the purchase yielded an item; otherwise the player stays
// on the current page.
void ShopItemButton::PlaceInInventory() {
    if (ItemPurchase::BuyIntoStorage(item.prefabID).item) {
        ShopController::Instance()->SelectInventoryTab();
    }
}

// What hangs from the ceiling has its hook in one room only.
bool ShopItemButton::ValidateCeilingItem() const {
    const Ref<GameManager> game = GameManager::Instance();
    // Items of any other function pass whatever their room. A ceiling item passes only when its
    // room index equals the current one.
    const int room = item.GetShopRoomIndex();
    if (item.function != GameConstants::ItemFunctions::Ceiling || room == game->CurrentRoomIndex()) return true;

    // A negative index belongs to no entry of RoomScenes, so the name is left empty instead of
    // being looked up.
    const std::string roomName = room < 0 ? "" : Localization::GetString(game->RoomScenes()[room] + "_NAME");
    QuillaryPopupManager::Instance()->ShowMessagePopup(
        "MENU_NO_VALID_SPOT_TITLE", Localization::Format("MENU_CHANDELIERS", roomName), "MENU_OK", {}, true);
    return false;
}

// Unlike a purchase, placing has no default prefab to fall back on: a stored piece without its own
// prefab brings up a message and stays in storage.
void ShopItemButton::OnClickPlace() {
    if (!ValidateCeilingItem()) return;
    if (!hasPrefab) {
        QuillaryPopupManager::Instance()->ShowMessagePopup("MENU_ITEM_NOT_AVAILABLE_BODY",
                                                           "MENU_ITEM_NOT_AVAILABLE_BODY", "MENU_OK", {}, true);
        return;
    }
    // The room's beauty waits for the points to land; with no spot the lock ends with this call.
    const BeautyMeterLock lock;
    const Ref<SceneObject> prefab = BuildManagerV2::GetBuilding(item.prefabID);
    PlacementResult(BuildingPlacementV2::Instance()->SpawnBuilding(prefab, item.prefabID, /*ownsItem=*/true));
}

// The piece leaves the storage only once its building stands in the room. Without a spot it stays
// stored, and the popup's answer sells it.
void ShopItemButton::PlacementResult(const Ref<SceneObject>& building) {
    if (!building) {
        ShowNoSpotPopup(NoSpotForStoredItemMessage(item), "MENU_SELL_BTN", &ShopItemButton::SellItem);
        return;
    }
    ShopController::Instance()->OnClick();
    RemoveItemFromInventory();
    if (GameManager::Instance()->Rooms().CheckIfRoomWillUnlock()) RoomManager::Instance()->DisableAllUIButtons();
    BeautyMeterController::Instance()->ShowBeautyRewardAnimation(item.beauty, building);
}

// Removal comes first and decides the rest: if no piece is found, no sale is counted and no coins
// are paid. OnSold is raised last, when storage and coins are already up to date.
void ShopItemButton::SellItem() {
    if (!RemoveItemFromInventory()) return;
    SaveKeys::NumItemSold.Increment();
    GameManager::Instance()->AddCoins(item.GetSellValue(), item.prefabID);
    OnSold.Raise();
}

// Removes the first stored entry with this ID; pieces of one item share the ID, so it doesn't
// matter which entry goes. If none is found, the count and the card stay as they are.
bool ShopItemButton::RemoveItemFromInventory() {
    const std::vector<std::string>& stored = ItemInventory::InventoryItems().list;
    const auto piece = std::ranges::find(stored, item.prefabID);
    if (piece == stored.end()) {
        Log::Error("[Inventory] Couldn't find item with prefabId: {}", item.prefabID);
        return false;
    }
    ItemInventory::RemoveInventoryItemAtIndex(static_cast<int>(piece - stored.begin()));
    // A stack of 3 is redrawn as "x2", and a stack of 2 loses its count label. The last piece
    // hides the card but doesn't destroy it, and its item stays readable for SellItem.
    if (--itemCount > 0) {
        UpdateUI();
    } else {
        Object().SetActive(false);
    }
    return true;
}

// onOk is the member function to run on this card when the player agrees. The popup is built at
// the end of the frame, after this call has returned, so the texts are captured by value.
void ShopItemButton::ShowNoSpotPopup(std::string message, std::string answerKey, void (ShopItemButton::*onOk)()) {
    const auto answer = [self = Ref(this), onOk] { ((*self).*onOk)(); };
    StartRoutine(CallAtEndOfFrame([=] {
        QuillaryPopupManager::Instance()->ShowMessagePopup("MENU_NO_VALID_SPOT_TITLE", message, answerKey, answer,
                                                           true);
    }));
}

// The callback is taken by value so that the coroutine's frame holds its own copy across the wait;
// a reference could outlive the caller's object.
Routine ShopItemButton::CallAtEndOfFrame(Callback call) {
    co_await EndOfFrame{};
    call();
}

/*
 * Runs the furniture shop: a list of rooms, a page of items for each room, and the inventory.
 * Every way in ends in the long UpdateShop, which sets the tab and room, empties the pooled item
 * cards and has one of three builders fill the page. The last tab and room are kept in the save,
 * so the shop can reopen where it was left. Alongside this, SetShopState follows one visit from
 * opening to buying or cancelling and reports its outcome and length.
 */
#include "rooms/shop/ShopController.h"

#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "economy/rooms/ItemInventory.h"
#include "economy/rooms/PrefabHelper.h"
#include "economy/time/TimeManager.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "localisation/Localization.h"
#include "rooms/characters/ThoughtBubbleController.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/editor/FurnitureEditorGizmoV2.h"
#include "rooms/shop/ShopCategoryImage.h"
#include "rooms/shop/ShopItemButton.h"
#include "rooms/shop/ShopRoomButton.h"
#include "save/SaveKeys.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/TutorialHooks.h"
#include "ui/gestures/ClickEventTrigger.h"

REGISTER_TYPE(ShopController, Component);

using GameConstants::SaveFileKeys::LastShopRoomIndex;
using GameConstants::SaveFileKeys::LastShopTab;
namespace Sounds = GameConstants::SonvardEvents;

void ShopController::Describe(TypeBuilder<ShopController>& type) {
    type.Field("shopCanvas", &ShopController::shopCanvas);
    type.Field("newIcon", &ShopController::newIcon);
    type.Field("shopItemGrid", &ShopController::shopItemGrid);
    type.Field("shopRoomGrid", &ShopController::shopRoomGrid);
    type.Field("shopScrollContainer", &ShopController::shopScrollContainer);
    type.Field("backButtonContainer", &ShopController::backButtonContainer);
    type.Field("titleText", &ShopController::titleText);
    type.Field("subTitleText", &ShopController::subTitleText);
    type.Field("subTitleTextContainer", &ShopController::subTitleTextContainer);
    type.Field("inventoryNote", &ShopController::inventoryNote);
    type.Field("emptyInventoryNote", &ShopController::emptyInventoryNote);
    type.Field("shopCategoryImages", &ShopController::shopCategoryImages);
    type.Field("shopItemButtonPrefab", &ShopController::shopItemButtonPrefab);
    type.Field("shopRoomButtonPrefab", &ShopController::shopRoomButtonPrefab);
    type.Method("OnClick", &ShopController::OnClick);
    type.Method("OpenShopToRoom", &ShopController::OpenShopToRoom);
    type.Method("CloseShop", &ShopController::CloseShop);
    type.Method("OnClickItemsTab", &ShopController::OnClickItemsTab);
    type.Method("OnClickInventoryTab", &ShopController::OnClickInventoryTab);
    type.Method("SelectInventoryTab", &ShopController::SelectInventoryTab);
    type.Method("OnScrollMoved", &ShopController::OnScrollMoved);
}

void ShopController::OnClick() {
    if (shopCanvas->IsActiveSelf()) {
        CloseShop();
    } else {
        OpenShop({}, false);
    }
}

void ShopController::OpenShop(const std::string& scrollToItemPrefabId, bool toInventory) {
    // Starts the clock of the visit. The panel must then be shown before the page is built, since
    // ScrollToItem does nothing and BuildRoomPage marks no cards as seen while the canvas is
    // inactive.
    SetShopState(ShopState::Browsing);
    ShowPanel();
    // A known item wins over the inventory request. An empty or unknown id finds nothing and falls
    // through to the other two cases.
    if (const ShopObject* item = GameManager::Instance()->Items().Find(scrollToItemPrefabId)) {
        UpdateShop(Tab::Furniture, item->GetShopRoomIndex(), scrollToItemPrefabId);
    } else if (toInventory) {
        UpdateShop(Tab::Inventory, roomList);
    } else {
        UpdateShop();
    }
    BuildingPlacementV2::Instance()->RemoveBuildingFocus();
    TutorialHooks::Current().OnTrigger(TriggerHookType::OpenMenu, {"MenuShop"});
}

void ShopController::OpenShopToInventory() { OpenShop({}, true); }

void ShopController::OpenShopToRoom(const std::string& roomId) {
    ShowPanel();
    // Rooms are looked up by scene name, so "Attic" becomes "ENV_Attic_Scene".
    UpdateShop(Tab::Furniture, GameManager::Instance()->Rooms().IndexOf("ENV_" + roomId + "_Scene"));
    BuildingPlacementV2::Instance()->RemoveBuildingFocus();
}

void ShopController::CloseShop() {
    // Only a visit still browsing ends as cancelled here. In the Buying state the shop closes but
    // the chosen item is kept, because the outcome is not known until ItemPlacementResult.
    if (shopState == ShopState::Browsing) SetShopState(ShopState::NoSelectionCancelled);
    Sound::Post(Sounds::PanelInSfx);
    AndroidBackButtonManager::Instance()->Remove(this);
    shopCanvas->SetActive(false);
    UpdateUnlock();
}

void ShopController::OnBackPressed() {
    Sound::Post(Sounds::PanelBackSfx);
    // During a tutorial the button still sounds, but the shop stays as it is.
    if (TutorialHooks::Current().IsInTutorial()) return;
    if (IsOnRoomPage()) {
        OnClickItemsTab();
    } else {
        CloseShop();
    }
}

void ShopController::OnClickItemsTab() {
    Sound::Post(Sounds::Button2Sfx);
    // Must come before SelectShopTab, which reads this key: with it gone the default applies and
    // the list of rooms is shown.
    SaveKeys::LastShopRoomIndex.Delete();
    SelectShopTab(Tab::Furniture);
}

void ShopController::OnClickInventoryTab() {
    Sound::Post(Sounds::Button2Sfx);
    SelectInventoryTab();
}

void ShopController::SelectShopTab(Tab tab, const std::string& scrollToItemPrefabId) {
    SaveKeys::LastShopTab.SetValue(static_cast<int>(tab));
    UpdateShop(tab, SaveManager::Instance()->GetInt(LastShopRoomIndex, roomList), scrollToItemPrefabId);
}

void ShopController::SelectItemsScene(int sceneIndex, const std::string& scrollToItemPrefabId, bool isTriggerTutorial) {
    // Stored first because SelectShopTab takes the room from the save, not from a parameter.
    SaveKeys::LastShopRoomIndex.SetValue(sceneIndex);
    SelectShopTab(Tab::Furniture, scrollToItemPrefabId);
    if (isTriggerTutorial) TutorialHooks::Current().OnTrigger(TriggerHookType::ShopSelectSceneTab);
}

void ShopController::UpdateShop() {
    const SaveManager& save = *SaveManager::Instance();
    // Until the first purchase has been taught, the shop opens where the tutorial expects it.
    const bool isTaught = TutorialHooks::Current().HasCompletedTutorial(EnumName(TutorialId::DecoPurchaseSequence));
    if (save.HasKey(LastShopTab) && isTaught) {
        const bool wasInInventory = save.GetInt(LastShopTab) == static_cast<int>(Tab::Inventory);
        // Any stored tab other than the inventory opens as furniture.
        UpdateShop(wasInInventory ? Tab::Inventory : Tab::Furniture, save.GetInt(LastShopRoomIndex, roomList));
    } else if (GetNewUnlockedCounts() > 0 && isTaught) {
        ShowNewItems();
    } else {
        UpdateShop(currentTab, roomList);
    }
}

void ShopController::UpdateShop(Tab tab, int sceneIndex, std::string scrollToItemPrefabId) {
    const Ref<GameManager> game = GameManager::Instance();
    // Only a target named by the caller glows. Without one, focusItem is used up instead: it is
    // scrolled to once, without a glow, and emptied so that the next page does not jump to it
    // again.
    const bool isGlowWanted = !scrollToItemPrefabId.empty();
    if (!isGlowWanted) scrollToItemPrefabId = std::exchange(focusItem, {});

    currentTab = tab;
    // An index outside the list of scenes falls back to the list of rooms, so UpdateHeader can
    // index the scenes without a check. Both fields are set before the header and the builders,
    // which read them.
    selectedSceneIndex = sceneIndex >= 0 && sceneIndex < std::ssize(game->RoomScenes()) ? sceneIndex : roomList;
    SetShopCategorySelected(tab);
    UpdateHeader();

    // Takes back the height that ScrollToItem may have added, which would otherwise leave a blank
    // stretch under the next page.
    if (std::exchange(isItemGridGrown, false)) {
        const Ref<Widget> grid = shopItemGrid->GetComponent<Widget>();
        grid->SetSize({grid->Size().x, 0});
    }
    const bool showsItems = tab == Tab::Inventory || IsOnRoomPage();
    shopItemGrid->Object().SetActive(showsItems);
    shopRoomGrid->Object().SetActive(!showsItems);
    // Returns all cards to the pool. They are only hidden; TakeItemButton hands them out again
    // from the front.
    for (const Ref<ShopItemButton>& button : shopItemButtons) button->Object().SetActive(false);
    itemButtonsInUse = 0;
    ScrollToItem(0);

    if (tab == Tab::Inventory) {
        BuildInventoryPage();
    } else if (IsOnRoomPage()) {
        BuildRoomPage(scrollToItemPrefabId, isGlowWanted);
    } else {
        BuildRoomList();
    }
    UpdateUnlock();
    // A page has now been built, so a load that finishes later must not replace it with the first
    // page.
    game->OnLoaded.Unsubscribe(this, &ShopController::ShowFirstPage);
}

void ShopController::OnScrollMoved() {
    if (!IsOnRoomPage()) return;
    const Rect view = shopScrollContainer->GetComponent<Widget>()->ScreenRect();
    for (const Ref<ShopItemButton>& button : shopItemButtons) {
        // A card counts as seen once its centre is inside the view; one that merely peeks in at
        // the edge keeps its item marked as new.
        if (button->Object().IsActive() && view.Contains(button->GetComponent<Widget>()->ScreenRect().Center())) {
            ItemInventory::RemoveNewUnlocked(button->Item());
        }
    }
}

void ShopController::RegisterShopItemSelected(const std::string& item) {
    itemSelected = item;
    SetShopState(ShopState::Buying);
}

// A preview let go in the editor leads back to the shop.
void ShopController::OnPreviewEnded(bool placed, const std::string& item) {
    // The result is recorded first, while itemSelected still names the item. OnClick then reopens
    // the closed shop, which starts a new visit.
    ItemPlacementResult(placed, item);
    if (!placed) OnClick();
}

void ShopController::ItemPlacementResult(bool placed, const std::string& item) {
    // Previews of anything other than the item picked in the shop do not touch the visit.
    if (item != itemSelected) return;
    if (!placed) {
        SetShopState(ShopState::ItemCancelled);
    } else if (!itemSelected.empty()) {
        SetShopState(ShopState::ItemBought);
    }
}

std::string ShopController::GetTabTitle(Tab tab) {
    return Localization::GetString(tab == Tab::Inventory ? "MENU_INVENTORY" : "MENU_FURNITURE");
}

// An id that the catalogue lacks has no card on which it could ever be seen, and would keep the badge lit for good.
int ShopController::GetNewUnlockedCounts() {
    const auto isInCatalogue = [](const std::string& id) {
        return GameManager::Instance()->Items().Find(id) != nullptr;
    };
    return static_cast<int>(std::ranges::count_if(ItemInventory::NewItemsUnlocked().list, isInCatalogue));
}

void ShopController::OnStart() {
    FurnitureEditorGizmoV2::OnPreviewEnded.Subscribe(this, &ShopController::OnPreviewEnded);
    ThoughtBubbleController::OnItemWished.Subscribe(this, &ShopController::OpenShopToItem);
    // The first page needs the game's data, so it is built now if that is loaded and otherwise
    // when the load ends.
    if (GameManager::Instance()->IsLoaded()) {
        ShowFirstPage();
    } else {
        GameManager::Instance()->OnLoaded.Subscribe(this, &ShopController::ShowFirstPage);
    }
}

void ShopController::ShowPanel() {
    AnalyticManager::Instance()->LogPageView(AnalyticManager::Location::FurnitureShop);
    AnalyticManager::Instance()->LogDecoStore(AnalyticManager::Location::Room);
    Sound::Post(Sounds::PanelInSfx);
    // Asked before the canvas is switched on, so that opening a shop that is already open does not
    // add it to the back button's handlers twice.
    if (!shopCanvas->IsActiveSelf()) AndroidBackButtonManager::Instance()->Add(this);
    shopCanvas->SetActive(true);
}

// The last new item if they are all for this room; otherwise the list of rooms, whose badges show where they are.
void ShopController::ShowNewItems() {
    const Ref<GameManager> game = GameManager::Instance();
    int room = roomList;
    std::string target;
    for (const std::string& id : ItemInventory::NewItemsUnlocked().list) {
        const ShopObject* item = game->Items().Find(id);
        if (!item) continue;
        room = item->GetShopRoomIndex();
        // One new item for another room settles it. In room 2, new items for rooms 2 and 2 open
        // that room at the second item, while rooms 2 and 3 open the list. A negative index does
        // not stop the search.
        if (room >= 0 && room != game->CurrentRoomIndex()) return SelectItemsScene(roomList);
        target = id;
    }
    SelectItemsScene(room, target);
}

void ShopController::UpdateHeader() {
    titleText->SetText(GetTabTitle(currentTab));
    backButtonContainer->SetActive(IsOnRoomPage());
    subTitleTextContainer->SetActive(currentTab == Tab::Furniture);
    const bool isAnythingStored = !ItemInventory::InventoryItems().list.empty();
    inventoryNote->SetActive(currentTab == Tab::Inventory && isAnythingStored);
    emptyInventoryNote->SetActive(currentTab == Tab::Inventory && !isAnythingStored);
    if (IsOnRoomPage()) {
        const std::string& scene = GameManager::Instance()->RoomScenes()[selectedSceneIndex];
        // The scene name doubles as the text key: "ENV_Attic_Scene" reads "ENV_Attic_Scene_NAME".
        subTitleText->SetText(Localization::GetString(scene + "_NAME"));
    } else {
        subTitleText->SetText(Localization::GetString("MENU_SELECT_ROOM"));
    }
}

void ShopController::SetShopCategorySelected(Tab tab) {
    for (int index = 0; index < std::ssize(shopCategoryImages); ++index) {
        // The images have to be in the order of the Tab values, since the position alone decides
        // which one lights up.
        shopCategoryImages[index]->SetSelected(index == static_cast<int>(tab));
    }
}

void ShopController::BuildInventoryPage() {
    for (const std::string& id : ItemInventory::InventoryItems().list) {
        const ShopObject* item = GameManager::Instance()->Items().Find(id);
        if (!item) continue;
        // The inventory lists each stored piece, so equal ids share a card. For A, B, A the third
        // entry finds the card of the first and adds one to its count instead of taking a new
        // card.
        if (const int index = IndexOfItem(id); index >= 0) {
            ++shopItemButtons[index]->itemCount;
            shopItemButtons[index]->UpdateUI();
        } else {
            TakeItemButton(*item, /*isOwned=*/true);
        }
    }
}

void ShopController::BuildRoomPage(const std::string& target, bool isGlowWanted) {
    std::string lastUnlocked;
    for (const ShopObject& item : GameManager::Instance()->SortedItemList()) {
        if (item.isDeprecated || item.GetShopRoomIndex() != selectedSceneIndex) continue;
        // Subscribed on every page, which does not pile up because TakeItemButton clears the event
        // first.
        TakeItemButton(item, /*isOwned=*/false).OnUpdateNewIcon.Subscribe(this, &ShopController::UpdateUnlock);
        if (ItemInventory::IsUnlocked(item)) lastUnlocked = item.prefabID;
    }
    // Without a target the page opens at the last unlocked item in sorted order. A target that has
    // no card here gives -1, and the page stays at its top without a glow.
    const int index = FindItemToScrollTo(target.empty() ? lastUnlocked : target);
    if (index >= 0 && isGlowWanted) shopItemButtons[index]->StartGlow();
    // A page that opens at its top has not moved, but its cards are seen all the same.
    if (shopCanvas->IsActive()) OnScrollMoved();
}

void ShopController::BuildRoomList() {
    const std::vector<std::string>& scenes = GameManager::Instance()->RoomScenes();
    // Room cards are made once and kept. Each takes the next free index, so the card's place in
    // the vector, its roomIndex and its scene always agree.
    while (shopRoomButtons.size() < scenes.size()) {
        const Ref<ShopRoomButton> button = CreateButton(shopRoomButtonPrefab, *shopRoomGrid).As<ShopRoomButton>();
        button->roomIndex = static_cast<int>(shopRoomButtons.size());
        button->Object().SetName(scenes[button->roomIndex]);
        button->OnClickRoom.Subscribe(this, [this](int roomIndex) { SelectItemsScene(roomIndex, {}, true); });
        shopRoomButtons.push_back(button);
    }
    for (const Ref<ShopRoomButton>& button : shopRoomButtons) button->UpdateUI();
}

ShopItemButton& ShopController::TakeItemButton(const ShopObject& item, bool isOwned) {
    if (itemButtonsInUse == std::ssize(shopItemButtons)) {
        shopItemButtons.push_back(CreateButton(shopItemButtonPrefab, *shopItemGrid).As<ShopItemButton>());
        // Subscribed only when the card is made, as this event is never cleared here. Through it
        // the header swaps the inventory notes when the last stored piece is sold.
        shopItemButtons.back()->OnSold.Subscribe(this, &ShopController::UpdateHeader);
    }
    ShopItemButton& button = *shopItemButtons[itemButtonsInUse++];
    button.Object().SetActive(true);
    button.Object().SetName(item.prefabID);
    // The card may come from a room page, whose subscription must not carry over into the
    // inventory or be doubled on the next room page.
    button.OnUpdateNewIcon.Clear();
    button.SetItem(item, isOwned);
    return button;
}

Ref<ShopButton> ShopController::CreateButton(const Ref<SceneObject>& prefab, const GridLayout& grid) const {
    const Ref<SceneObject> card = Instantiate(prefab, grid.Object());
    // Lets the card's click handling know the scroll view it lies in; a prefab without that
    // trigger is accepted.
    if (const auto clicks = card->GetComponent<ClickEventTrigger>()) clicks->scrollRectContainer = shopScrollContainer;
    return card->GetComponent<ShopButton>();
}

int ShopController::IndexOfItem(const std::string& itemPrefabId) const {
    // Stops at the cards in use, because the hidden ones behind them still carry items from
    // earlier pages.
    for (int index = 0; index < itemButtonsInUse; ++index) {
        if (shopItemButtons[index]->ItemPrefabID() == itemPrefabId) return index;
    }
    return -1;
}

int ShopController::FindItemToScrollTo(const std::string& itemPrefabId) {
    const int index = IndexOfItem(itemPrefabId);
    if (index >= 0) ScrollToItem(index);
    return index;
}

// The row above the item's comes to the top, with the edge of the row before it just out of sight. Near the end of
// the list there is less than that left to scroll, so the page grows below its last row to make room: stopping short
// would leave a row cut by the top of the list.
void ShopController::ScrollToItem(int index) {
    if (!shopCanvas->IsActive()) return;
    const int columns = shopItemGrid->Columns();
    // With 3 columns, item 7 is in row 2, so row 1 comes to the top. Item 5 is in row 1, which
    // leaves 0, and the list simply goes to its start. No columns also counts as 0 and avoids
    // dividing by zero.
    const int rowsAbove = columns == 0 ? 0 : std::max(0, index / columns - 1);
    if (rowsAbove == 0) return shopScrollContainer->SetScroll(Vec2(0));

    const Ref<Widget> view = shopScrollContainer->GetComponent<Widget>();
    const Rect viewOnScreen = view->ScreenRect();
    // The first card of the row to bring up. Its index is never above the item's own, so the card
    // exists.
    const Rect rowOnScreen = shopItemButtons[rowsAbove * columns]->GetComponent<Widget>()->ScreenRect();
    // Screen rectangles are in pixels but scrolling is in design units: a view 1000 units high
    // that covers 500 pixels gives 2.
    const float designPerPixel = view->Size().y / viewOnScreen.height;
    // From scroll 0, with the view's top at 900 pixels, the row's at 600, a factor of 2 and
    // spacing 20, this gives 300 * 2 - 20 = 580. If the list can scroll only to 500, the grid
    // grows by the missing 80.
    const float wanted = shopScrollContainer->Scroll().y +
                         (viewOnScreen.Max().y - rowOnScreen.Max().y) * designPerPixel - shopItemGrid->Spacing().y;
    const float shortfall = wanted - shopScrollContainer->MaxScroll().y;
    if (shortfall > 0) {
        const Ref<Widget> grid = shopItemGrid->GetComponent<Widget>();
        grid->SetSize({grid->Size().x, grid->Size().y + shortfall});
        // Tells the next UpdateShop to undo the growth.
        isItemGridGrown = true;
    }
    shopScrollContainer->SetScroll({0, wanted});
}

// Also run when the shop closes and when a room card reports a change, so the badge follows marks
// cleared by scrolling.
void ShopController::UpdateUnlock() { newIcon->SetActive(GetNewUnlockedCounts() > 0); }

void ShopController::SetShopState(ShopState state) {
    using enum ShopState;
    shopState = state;
    const std::int64_t now = TimeManager::Now();
    switch (state) {
        case None:
            popupViewingStartTime = 0;
            itemSelected.clear();
            break;
        // Buying leaves this start time alone, so the reported length runs from opening the shop
        // to the end of the placement.
        case Browsing: popupViewingStartTime = now; break;
        case Buying: break;
        case NoSelectionCancelled:
        case ItemCancelled:
        case ItemBought:
            // The three outcomes are only passed through. They are logged while the item and start
            // time are still there, and then the call with None clears both; None makes no further
            // call, so the recursion ends there.
            AnalyticManager::Instance()->LogShopMenu(
                state == NoSelectionCancelled ? "" : PrefabHelper::PrefabIdToCollection(itemSelected), "deco_shop",
                state == ItemBought, Saturated(now - popupViewingStartTime));
            SetShopState(None);
    }
}

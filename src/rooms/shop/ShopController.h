#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "economy/rooms/ShopObject.h"
#include "services/platform/AndroidBackButtonManager.h"

class GridLayout;
class Label;
class ScrollView;
class ShopButton;
class ShopCategoryImage;
class ShopItemButton;
class ShopRoomButton;

/// The furniture shop's panel: a list of the rooms, a page of cards for each, and the player's storage.
class ShopController : public SingletonBehaviour<ShopController>, public IBackStackItem {
public:
    enum class Tab { Furniture, Inventory };
    enum class ShopState { None, Browsing, Buying, NoSelectionCancelled, ItemCancelled, ItemBought };

    static void Describe(TypeBuilder<ShopController>& type);

    /// Opens the panel, or closes it.
    void OnClick();
    void OpenShop(const std::string& scrollToItemPrefabId, bool toInventory);
    void OpenShopToItem(const std::string& itemPrefabId) { OpenShop(itemPrefabId, false); }
    void OpenShopToInventory();
    /// By the code in the room's scene name, such as "GS".
    void OpenShopToRoom(const std::string& roomId);
    void CloseShop();
    void OnBackPressed() override;

    void OnClickItemsTab();
    void OnClickInventoryTab();
    void SelectInventoryTab() { SelectShopTab(Tab::Inventory); }
    /// These two also make it the page that the shop opens on next time.
    void SelectShopTab(Tab tab, const std::string& scrollToItemPrefabId = {});
    void SelectItemsScene(int sceneIndex, const std::string& scrollToItemPrefabId = {}, bool isTriggerTutorial = false);
    /// Shows the page that was chosen last, or else the way to the new items.
    void UpdateShop();
    /// An index that is no room's gives the list of rooms.
    void UpdateShop(Tab tab, int sceneIndex, std::string scrollToItemPrefabId = {});
    /// New items whose cards have come into view are new no longer.
    void OnScrollMoved();

    /// A preview of the item has gone to the editor, which answers with `ItemPlacementResult`.
    void RegisterShopItemSelected(const std::string& item);
    void ItemPlacementResult(bool placed, const std::string& item);

    /// The next page that is built scrolls to this item.
    std::string focusItem;

private:
    static constexpr int roomList = -1;

    static std::string GetTabTitle(Tab tab);
    static int GetNewUnlockedCounts();

    void OnStart() override;
    void OnPreviewEnded(bool placed, const std::string& item);
    void ShowFirstPage() { UpdateShop(); }
    void ShowPanel();
    void ShowNewItems();
    bool IsOnRoomPage() const { return currentTab == Tab::Furniture && selectedSceneIndex != roomList; }
    void UpdateHeader();
    void SetShopCategorySelected(Tab tab);
    void BuildInventoryPage();
    void BuildRoomPage(const std::string& target, bool isGlowWanted);
    void BuildRoomList();
    ShopItemButton& TakeItemButton(const ShopObject& item, bool isOwned);
    Ref<ShopButton> CreateButton(const Ref<SceneObject>& prefab, const GridLayout& grid) const;
    /// The position of the item's card on the page, or -1.
    int IndexOfItem(const std::string& itemPrefabId) const;
    int FindItemToScrollTo(const std::string& itemPrefabId);
    void ScrollToItem(int index);
    void UpdateUnlock();
    void SetShopState(ShopState state);

    Ref<SceneObject> shopCanvas;
    /// The badge on the room's shop button.
    Ref<SceneObject> newIcon;
    Ref<GridLayout> shopItemGrid;
    Ref<GridLayout> shopRoomGrid;
    Ref<ScrollView> shopScrollContainer;
    Ref<SceneObject> backButtonContainer;
    Ref<Label> titleText;
    Ref<Label> subTitleText;
    Ref<SceneObject> subTitleTextContainer;
    // These say how to use the storage: one while it holds something, the other while it does not.
    Ref<SceneObject> inventoryNote;
    Ref<SceneObject> emptyInventoryNote;
    /// In the order of `Tab`.
    std::vector<Ref<ShopCategoryImage>> shopCategoryImages;
    Ref<SceneObject> shopItemButtonPrefab;
    Ref<SceneObject> shopRoomButtonPrefab;

    Tab currentTab = Tab::Furniture;
    int selectedSceneIndex = roomList;
    /// A pool, whose first `itemButtonsInUse` are the page's cards.
    std::vector<Ref<ShopItemButton>> shopItemButtons;
    int itemButtonsInUse = 0;
    /// Room made below the last row by a scroll to an item near the end; a new page fits its cards again.
    bool isItemGridGrown = false;
    std::vector<Ref<ShopRoomButton>> shopRoomButtons;

    // The visit, as it is reported.
    ShopState shopState = ShopState::None;
    std::int64_t popupViewingStartTime = 0;
    std::string itemSelected;
};

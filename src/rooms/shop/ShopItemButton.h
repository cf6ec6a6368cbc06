#pragma once

#include "economy/rooms/ShopObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rooms/shop/ShopButton.h"

class Animator;

/// An item's card. On a room's page a tap previews a purchase; in the storage it places a piece, or sells one.
class ShopItemButton : public ShopButton {
public:
    static void Describe(TypeBuilder<ShopItemButton>& type);

    /// Makes it the card of that item, or of one stored piece of it.
    void SetItem(const ShopObject& shownItem, bool isOwned);
    const ShopObject& Item() const { return item; }
    const std::string& ItemPrefabID() const { return item.prefabID; }
    bool OwnsItem() const { return ownsItem; }
    void ResetItemCount() { itemCount = 1; }
    void UpdateUI() override;

    void OnClick();
    void OnClickSell();
    void OnStartClick();
    void OnStopClick();
    void StartGlow();

    /// The stored pieces that it stands for.
    int itemCount = 1;
    /// It has taken its "new" badge off.
    Event<> OnUpdateNewIcon;
    Event<> OnSold;

private:
    void ShowPicture();
    void ShowLock(bool isLocked);

    void OnClickBuy();
    /// True when a preview stands in the room.
    bool BuyItem();
    void PlaceInInventory();
    bool ValidateCeilingItem() const;
    void OnClickPlace();
    void PlacementResult(const Ref<SceneObject>& building);
    void SellItem();
    bool RemoveItemFromInventory();
    void ShowNoSpotPopup(std::string message, std::string answerKey, void (ShopItemButton::*onOk)());
    static Routine CallAtEndOfFrame(Callback call);

    Ref<Label> nameText;
    Ref<SceneObject> beautyContainer;
    Ref<Label> beautyText;
    Ref<Image> itemImage;
    Ref<Image> background;
    Ref<Image> gradientImage;
    AssetRef<Sprite> lockedBackgroundSprite;
    AssetRef<Sprite> unlockedBackgroundSprite;
    Ref<Animator> animator;
    Ref<Label> costText;
    Ref<SceneObject> costImage;
    Ref<SceneObject> newIcon;
    Ref<SceneObject> lockedOverlay;
    Color lockedNameTextColor;
    Color unlockedNameTextColor;
    Ref<SceneObject> sellButton;
    Ref<SceneObject> countContainer;
    Ref<Label> countText;

    ShopObject item;
    bool ownsItem = false;
    bool hasPrefab = false;
};

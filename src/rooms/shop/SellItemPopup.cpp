/*
 * Fills a confirmation popup with a piece's picture and sale price and passes the caller's
 * callback on to the OK button. ShowSellItemPopup is the way in: it creates the popup and hands it
 * the item. If no popup can be created, the callback is dropped and nothing is sold.
 */
#include "rooms/shop/SellItemPopup.h"

#include "economy/GameManager.h"
#include "economy/rooms/ItemSpriteManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(SellItemPopup, MessagePopup);

void SellItemPopup::Describe(TypeBuilder<SellItemPopup>& type) {
    type.Field("itemImage", &SellItemPopup::itemImage).Field("costText", &SellItemPopup::costText);
    type.Field("specialItemText", &SellItemPopup::specialItemText);
}

void SellItemPopup::SetItem(const std::string& itemPrefabId, Callback onSell) {
    ShowPicture(itemPrefabId);
    // Lower-casing first makes the match ignore case, and the marker may stand anywhere in the id.
    specialItemText->SetActive(Strings::ToLower(itemPrefabId).find("item_rp_") != std::string::npos);
    const ShopObject* item = GameManager::Instance()->Items().Find(itemPrefabId);
    costText->SetText(fmt::format("<sprite=2>{}", item ? item->GetSellValue() : 0));

    if (item && item->isDeprecated) {
        // OK on a deprecated piece sells nothing yet; it opens a second popup, and only that one
        // carries onSell.
        onOk.Subscribe([onSell] {
            QuillaryPopupManager::Instance()->ShowMessagePopup(
                "MENU_SELL_DEPRECATED_TITLE", "MENU_SELL_DEPRECATED_BODY", "MENU_SELL_BTN", onSell, true);
        });
    } else {
        onOk.Subscribe(std::move(onSell));
    }
}

void SellItemPopup::ShowPicture(const std::string& itemPrefabId) {
    itemImage->Object().SetActive(ItemSpriteManager::Contains(itemPrefabId));
    // The picture may arrive after the popup is gone, so the callback holds the image itself
    // instead of `this` and checks it before use.
    ItemSpriteManager::Instance()->GetSpriteAsync(itemPrefabId, [image = itemImage](const AssetRef<Sprite>& picture) {
        if (image) image->SetSprite(picture);
    });
}

void ShowSellItemPopup(const std::string& itemPrefabId, Callback onSell) {
    const PopupRecipe recipe{.templateName = "SellItemPopup", .pageView = GameManager::Location::SellItemPopup};
    if (const auto popup = QuillaryPopupManager::Instance()->Create<SellItemPopup>(recipe)) {
        popup->SetItem(itemPrefabId, std::move(onSell));
    }
}

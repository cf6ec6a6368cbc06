/*
 * Fills a grid with buttons for the current tab's packs and carries a tap on one through to the
 * purchase. The tap arrives as the button's event, and its product id is looked up in the store
 * again; a pack with unlimited lives passes through a confirmation first when such a period is
 * already running. A successful purchase calls the callback given at opening and closes the popup.
 * The shop analytics go out at a tap on a pack, or at closing if there was none, and measure the
 * time since the popup was enabled.
 */
#include "economy/store/HardCurrencyPopup.h"

#include "config/SonvardEvents.h"
#include "content/QuillaryAssetBundleManager.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "economy/lives/LivesSystem.h"
#include "economy/store/ShopConfirmPurchasePopup.h"
#include "economy/store/ShopHardCurrencyButton.h"
#include "economy/store/StoreManager.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(HardCurrencyPopup, MessagePopup);

using Location = AnalyticModuleBase::Location;

void HardCurrencyPopup::Describe(TypeBuilder<HardCurrencyPopup>& type) {
    type.Field("shopGrid", &HardCurrencyPopup::shopGrid)
        .Field("gemSprites", &HardCurrencyPopup::gemSprites)
        .Method("ChangeTab", &HardCurrencyPopup::ChangeTab);
}

void HardCurrencyPopup::OnEnable() {
    popupViewingStartTime = TimeManager::Now();
    itemPurchased = false;
    // Without loaded game data the filling waits for OnLoaded; UpdateShop ends that subscription
    // itself once it has run through.
    if (GameManager::Instance()->IsLoaded()) {
        UpdateShop();
    } else {
        GameManager::Instance()->OnLoaded.Subscribe(this, &HardCurrencyPopup::UpdateShop);
    }
}

void HardCurrencyPopup::UpdateShop() {
    if (!shopGrid) return;
    // A change of tab runs this method again, so the buttons of the tab before have to go first.
    for (const Ref<SceneObject>& child : shopGrid->Object().Children()) child->Destroy();
    const auto buttonTemplate = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("ShopHardCurrencyButton");
    // These point into the store's own list, so nothing in this method may reload the store while
    // they are in use.
    std::vector<const StoreProduct*> shown;
    for (const StoreProduct& product : StoreManager::Instance()->Products()) {
        if (product.Tab == currentTab) shown.push_back(&product);
    }
    SetShopGrid(3, 0);
    // Whole rows of three only, and two rows at most: 8 packs give 6 buttons, 5 give 3, and 2 give
    // none.
    const int count = std::min(static_cast<int>(shown.size()) / 3 * 3, 6);
    for (int index = 0; index < count && buttonTemplate; ++index) {
        const StoreProduct& product = *shown[index];
        const auto button = Instantiate(buttonTemplate, shopGrid->Object())->GetComponent<ShopHardCurrencyButton>();
        button->Object().SetLocalPosition({});
        button->OnBuyHardCurrency.Subscribe(this, &HardCurrencyPopup::OnHardCurrencyBought);
        // An empty list of pictures leaves the template's own.
        const AssetRef<Sprite> picture =
            gemSprites.empty() ? AssetRef<Sprite>() : gemSprites[std::min<std::size_t>(index, gemSprites.size() - 1)];
        // With four pictures the sixth button, index 5, takes index 3, the last. The tag is
        // compared in lower case, so "None" hides it as well.
        button->UpdateUI(picture, product.LocalizedPrice, product.Amount, product.ValueDescription,
                         Strings::ToLower(product.Tag) != "none", product.Tag, product.Bundle,
                         product.LocalizedOriginalPrice, product.GetInfiniteLivesDuration());
    }
    GameManager::Instance()->OnLoaded.Unsubscribe(this, &HardCurrencyPopup::UpdateShop);
}

void HardCurrencyPopup::ChangeTab(int tab) {
    // A tap on the tab that is already open neither rebuilds the grid nor plays the sound.
    if (tab == static_cast<int>(currentTab)) return;
    currentTab = static_cast<Tab>(tab);
    UpdateShop();
    Sound::Post(GameConstants::SonvardEvents::Button2Sfx);
}

void HardCurrencyPopup::SetShopGrid(int numColumns, int /*numRows*/) {
    const float width = shopGrid->Object().GetComponent<Widget>()->Size().x;
    shopGrid->SetColumns(numColumns);
    // The columns share the width equally, 900 over 3 giving 300 each, and the height stays;
    // numColumns must not be zero.
    shopGrid->SetCellSize({width / static_cast<float>(numColumns), shopGrid->CellSize().y});
}

void HardCurrencyPopup::OnHardCurrencyBought(ShopHardCurrencyButton& button) {
    const StoreProduct* found = StoreManager::Instance()->GetProduct(button.productId);
    if (!found) {
        Log::Error("[HardCurrencyPopup] The store has no product {}", button.productId);
        return;
    }
    // A copy, because the confirmation may call back long after this method has returned, and
    // LoadStore empties the list that the pointer leads into.
    const StoreProduct product = *found;
    if (product.GetInfiniteLivesDuration() > 0 && LivesSystem::HandlerInstance()->IsUnlimitedLives()) {
        ShowConfirmPurchasePopup(product, [this, product] { StartPurchase(product); });
    } else {
        StartPurchase(product);
    }
    // Set at the tap, before the outcome is known. It precedes the log call, which reports it, and
    // it keeps Close from sending the empty entry.
    itemPurchased = true;
    LogShopAnalytics(product.Name, "iap_shop");
}

void HardCurrencyPopup::StartPurchase(const StoreProduct& product) {
    StoreManager::Instance()->PurchaseStoreProduct(
        product, Location::BuyHardCurrency, [this] { OnPurchaseSuccessful(); }, "diamonds", "consumable");
}

void HardCurrencyPopup::OnPurchaseSuccessful() {
    if (onBuyHardCurrency) onBuyHardCurrency();
    Close();
}

void HardCurrencyPopup::LogShopAnalytics(const std::string& item, const std::string& category) {
    AnalyticManager::Instance()->LogShopMenu(item, category, itemPurchased,
                                             Saturated(TimeManager::Now() - popupViewingStartTime));
}

void HardCurrencyPopup::Close() {
    // The exchange returns the old value, so a second call leaves here and the closing entry is
    // logged at most once.
    if (std::exchange(isClosed, true)) return;
    if (!itemPurchased) LogShopAnalytics("", "");
    MessagePopup::Close();
}

void ShowHardCurrencyPopup(AnalyticModuleBase::Location location, Callback onBuyHardCurrency) {
    // Logged before the popup is created, so the request counts even when Create returns nothing.
    AnalyticManager::Instance()->LogHardCurrencyStore(location);
    const Ref<HardCurrencyPopup> popup =
        QuillaryPopupManager::Instance()->Create<HardCurrencyPopup>({"HardCurrencyPopup", Location::BuyHardCurrency});
    if (popup) popup->onBuyHardCurrency = std::move(onBuyHardCurrency);
}

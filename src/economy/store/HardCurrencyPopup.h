#pragma once

#include "economy/store/StoreProduct.h"
#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Layout.h"
#include "services/analytics/AnalyticModuleBase.h"
#include "ui/popups/MessagePopup.h"

class ShopHardCurrencyButton;

/// The crystal shop: two tabs of up to six packs from the store's catalogue. Nothing opens it in this build.
class HardCurrencyPopup : public MessagePopup {
public:
    using Tab = HardCurrencyTab;

    static void Describe(TypeBuilder<HardCurrencyPopup>& type);

    void UpdateShop();
    void UpdateProducts() {}
    void ChangeTab(int tab);
    /// `numRows` is not used.
    void SetShopGrid(int numColumns, int numRows);
    void OnHardCurrencyBought(ShopHardCurrencyButton& button);
    void OnPurchaseSuccessful();
    void LogShopAnalytics(const std::string& item, const std::string& category);
    void Close() override;

    Callback onBuyHardCurrency;

private:
    void OnEnable() override;
    void StartPurchase(const StoreProduct& product);

    Ref<GridLayout> shopGrid;
    /// By position in the grid; the last serves the positions beyond.
    std::vector<AssetRef<Sprite>> gemSprites;
    std::int64_t popupViewingStartTime = 0;
    bool itemPurchased = false;
    Tab currentTab = Tab::Gems;
    bool isClosed = false;
};

/// The shop as it opens when something asks for it; in this build the popup manager's request for it is empty.
void ShowHardCurrencyPopup(AnalyticModuleBase::Location location, Callback onBuyHardCurrency = {});

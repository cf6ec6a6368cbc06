#pragma once

#include "economy/store/StoreProduct.h"
#include "engine/widgets/Label.h"
#include "ui/popups/MessagePopup.h"

/// Asks before a pack whose unlimited lives would add to a period that is running, and shows the period after it.
class ShopConfirmPurchasePopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<ShopConfirmPurchasePopup>& type);

    void SetHardCurrencyPack(const StoreProduct& product);

private:
    void OnFrame() override;

    Ref<LocalizationGlyphane> infiniteLivesTime;
    Ref<Label> currentDuration;
    Ref<Label> newDuration;
    std::optional<StoreProduct> storeProduct;
};

/// Shows at once; `onOk` starts the purchase.
void ShowConfirmPurchasePopup(const StoreProduct& product, Callback onOk);

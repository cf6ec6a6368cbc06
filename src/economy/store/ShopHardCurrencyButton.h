/*
 * Declares a button that takes its whole content through UpdateUI and gives its taps back through
 * an event.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "localisation/labels/LocalizationGlyphane.h"

/// One pack of the crystal shop.
class ShopHardCurrencyButton : public Component {
public:
    static void Describe(TypeBuilder<ShopHardCurrencyButton>& type);

    void UpdateUI(const AssetRef<Sprite>& image, const std::string& cost, int value,
                  const std::string& valueExtraDescription, bool isTag, const std::string& tagText,
                  const std::string& productID, const std::string& originalPrice, int infiniteLivesDuration);
    void OnClick();

    int Value = 0;
    // The price as it was passed in, so it stays "0.00" where the label reads as free.
    std::string Money;
    // The product's bundle, by which the popup finds it in the store.
    std::string productId;
    Event<ShopHardCurrencyButton&> OnBuyHardCurrency;

private:
    Ref<Label> costText;
    Ref<Label> slashedCostText;
    Ref<Label> valueText;
    Ref<Label> valueExtraDescriptionText;
    Ref<Label> tagText;
    Ref<Image> itemImage;
    Ref<SceneObject> tag;
    Ref<SceneObject> infiniteLives;
    Ref<LocalizationGlyphane> infiniteLivesText;
};

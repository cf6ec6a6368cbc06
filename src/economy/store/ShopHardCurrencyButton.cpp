/*
 * Displays one pack and reports taps on it. UpdateUI writes the labels, switches the optional
 * parts on or off and keeps the product id; OnClick then raises the event with the button itself,
 * from which the listener reads that id. UpdateUI therefore has to run before a tap can lead to a
 * product.
 */
#include "economy/store/ShopHardCurrencyButton.h"

#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "localisation/QuillaryLocalizationManager.h"

REGISTER_TYPE(ShopHardCurrencyButton, Component);

void ShopHardCurrencyButton::Describe(TypeBuilder<ShopHardCurrencyButton>& type) {
    type.Field("costText", &ShopHardCurrencyButton::costText)
        .Field("slashedCostText", &ShopHardCurrencyButton::slashedCostText)
        .Field("valueText", &ShopHardCurrencyButton::valueText)
        .Field("valueExtraDescriptionText", &ShopHardCurrencyButton::valueExtraDescriptionText)
        .Field("tagText", &ShopHardCurrencyButton::tagText)
        .Field("itemImage", &ShopHardCurrencyButton::itemImage)
        .Field("tag", &ShopHardCurrencyButton::tag)
        .Field("infiniteLives", &ShopHardCurrencyButton::infiniteLives)
        .Field("infiniteLivesText", &ShopHardCurrencyButton::infiniteLivesText)
        .Method("OnClick", &ShopHardCurrencyButton::OnClick);
}

void ShopHardCurrencyButton::UpdateUI(const AssetRef<Sprite>& image, const std::string& cost, int value,
                                      const std::string& valueExtraDescription, bool isTag,
                                      const std::string& tagTextKey, const std::string& productID,
                                      const std::string& originalPrice, int infiniteLivesDuration) {
    Value = value;
    Money = cost;
    // Both an empty text and "none" mean no extra line; any other text is a localisation key.
    const bool hasExtraLine = !valueExtraDescription.empty() && valueExtraDescription != "none";
    valueExtraDescriptionText->Object().SetActive(hasExtraLine);
    if (hasExtraLine) valueExtraDescriptionText->SetText(Localization::GetString(valueExtraDescription));
    // Compared as text: exactly "0.00" reads as free, while "0" would be shown as it stands.
    costText->SetText(cost == "0.00" ? Localization::GetString("MENU_POPUP_FREE") : cost);
    // The crossed-out price appears only if the two texts differ: "4.99" with an original "9.99"
    // shows it, "4.99" with "4.99" hides it.
    slashedCostText->Object().SetActive(cost != originalPrice);
    if (cost != originalPrice) slashedCostText->SetText(originalPrice);
    valueText->SetText(std::to_string(value));
    productId = productID;
    if (image) itemImage->SetSprite(image);
    tag->SetActive(isTag);
    if (isTag) tagText->SetText(QuillaryLocalizationManager::Instance()->GetLocalizedNumberFormattedText(tagTextKey));
    // Set on each call, both ways, so the part's earlier state does not matter; zero hours hides
    // it.
    infiniteLives->SetActive(infiniteLivesDuration > 0);
    if (infiniteLivesDuration > 0) infiniteLivesText->FormatText(infiniteLivesDuration);
}

void ShopHardCurrencyButton::OnClick() {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    OnBuyHardCurrency.Raise(*this);
}

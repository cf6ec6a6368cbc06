#pragma once

#include <optional>

#include "board/turn/Holds.h"
#include "engine/widgets/Label.h"
#include "level/panels/BoosterSprites.h"
#include "services/platform/AndroidBackButtonManager.h"

/// Sells a pack of one booster for crystals.
class BuyMorePower : public Component, public IBackStackItem {
public:
    static void Describe(TypeBuilder<BuyMorePower>& type);

    void Setup(Boosters::Kind booster);
    void OnYesButton();
    /// The one way in which it closes.
    void OnNoButton();
    void OnBackPressed() override;

    Event<> onPanelClose;

private:
    void OnStart() override;
    void OnDestroy() override { inputHold.reset(); }
    void PurchasePowerUp();
    void LogShopAnalytics(const std::string& item, const std::string& category) const;

    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> quantityText;
    Ref<Label> priceText;
    Ref<Image> powerupImage;
    BoosterSprites sprites;

    Boosters::Kind kind = Boosters::Kind::Hammer;
    int price = 0;
    int number = 0;
    bool itemPurchased = false;
    std::int64_t popupViewingStartTime = 0;
    std::optional<InputHold> inputHold;
};

void ShowBuyMorePowerUp(Boosters::Kind booster, Callback onClose);
/// Tells the player that the crystals do not reach.
void ShowPurchaseFailedPopup(Callback onClose = {});

#pragma once

#include "engine/widgets/Label.h"
#include "ui/popups/MessagePopup.h"

/// Sells a full set of lives for crystals.
class BuyLivesMenuPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<BuyLivesMenuPopup>& type);

    /// Buys, if the player can pay.
    void OnBuyMore();
    void BuyLives();

private:
    void OnEnable() override;
    void OnFrame() override;
    void HandleOnCancel() { LogAnalytics(false); }
    void LogAnalytics(bool purchased) const;

    Ref<Label> timerText;
    Ref<LocalizationGlyphane> costText;
    int totalCost = 10;
    std::int64_t viewingStartTime = 0;
};

void ShowBuyLivesPopup(const LocalizationGlyphane::Key& title = {});

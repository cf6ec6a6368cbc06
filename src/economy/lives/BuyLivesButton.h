#pragma once

#include "economy/lives/BuyLivesMenuPopup.h"

/// Sells a fixed number of lives at a fixed price, and then closes its popup.
class BuyLivesButton : public Component {
public:
    static void Describe(TypeBuilder<BuyLivesButton>& type);

    void SetButton();
    void OnClick();

private:
    void OnStart() override { SetButton(); }

    int cost = 0;
    int lives = 0;
    Ref<Label> costText;
    Ref<Label> livesText;
    Ref<BuyLivesMenuPopup> popup;
};

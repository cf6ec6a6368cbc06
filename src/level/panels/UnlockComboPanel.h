#pragma once

#include "engine/widgets/Label.h"
#include "level/panels/BoosterSprites.h"

/// Presents a newly unlocked booster. It grants nothing: the player has had the starting stock all along.
class UnlockComboPanel : public Component {
public:
    static void Describe(TypeBuilder<UnlockComboPanel>& type);

    void InitializePowerup(Boosters::Kind kind, int quantity) const;
    void OnOkButton();

private:
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> powerupQuantity;
    Ref<Image> powerUpImage;
    Ref<Image> powerUpIcon;
    BoosterSprites sprites;
};

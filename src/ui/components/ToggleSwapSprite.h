#pragma once

#include "engine/widgets/Image.h"

/// Shows one of two pictures, as the toggle beside it is on or off.
class ToggleSwapSprite : public Component {
public:
    static void Describe(TypeBuilder<ToggleSwapSprite>& type);

private:
    void OnWake() override;
    void OnValueChanged(bool state) { targetGraphic->SetSprite(state ? spriteToggledON : spriteToggledOFF); }

    Ref<Image> targetGraphic;
    AssetRef<Sprite> spriteToggledON;
    AssetRef<Sprite> spriteToggledOFF;
};

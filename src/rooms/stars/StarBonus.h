#pragma once

#include "localisation/labels/LocalizationGlyphane.h"

/// Fills the label beside it with the coins that the player's stars add to every level won.
class StarBonus : public Component {
private:
    void OnWake() override { text = GetComponent<LocalizationGlyphane>(); }
    void OnEnable() override;

    Ref<LocalizationGlyphane> text;
};

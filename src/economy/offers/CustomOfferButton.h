#pragma once

#include "localisation/labels/LocalizationGlyphane.h"
#include "ui/flow/FlowButton.h"

class CustomOffer;

/// The side button of the active custom offer, with the time it has left.
class CustomOfferButton : public FlowButton {
public:
    static void Describe(TypeBuilder<CustomOfferButton>& type);

    bool IsActivated() const override;
    /// Asks the popup manager for the offer, which shows nothing in this build.
    void OnClick();

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<LocalizationGlyphane> timeText;
    float counter = 1;
};

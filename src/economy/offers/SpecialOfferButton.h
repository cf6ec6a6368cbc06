/*
 * Ties a flow button to a special offer by id and chooses which of two visuals it shows.
 */
#pragma once

#include "economy/offers/SpecialOffer.h"
#include "engine/widgets/Label.h"
#include "ui/flow/FlowButton.h"

/// The side button of the first active special offer.
class SpecialOfferButton : public FlowButton {
public:
    static void Describe(TypeBuilder<SpecialOfferButton>& type);

    void SetSpecialOffer(const SpecialOffer& offer);
    void SetVisualType(SpecialOfferVisualType visualType);
    bool IsActivated() const override;
    void OnClick();

private:
    Ref<Label> priceText;
    Ref<SceneObject> defaultVisual;
    Ref<SceneObject> starterPackVisual;
    // Looked up on use, so no pointer into the manager's list is held.
    std::string offerId;
};

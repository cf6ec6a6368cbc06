/*
 * Shows the current offer's remaining time on a side button and refreshes it about once a second.
 * IsActivated decides whether the button applies, and once the offer has run out or is cooling
 * down, the frame update asks for the buttons to be laid out again.
 */
#include "economy/offers/CustomOfferButton.h"

#include "economy/Saturated.h"
#include "economy/offers/CustomOfferManager.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "ui/flow/FlowButtonManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(CustomOfferButton, FlowButton);

void CustomOfferButton::Describe(TypeBuilder<CustomOfferButton>& type) {
    type.Field("timeText", &CustomOfferButton::timeText).Method("OnClick", &CustomOfferButton::OnClick);
}

bool CustomOfferButton::IsActivated() const {
    const Ref<CustomOfferManager> offers = CustomOfferManager::Instance();
    const CustomOffer* offer = offers->CurrentCustomOffer();
    return offers->AreCustomOfferEnabled() && offer && offer->IsStillActivated() && !offer->IsOnCooldown();
}

void CustomOfferButton::OnClick() { QuillaryPopupManager::Instance()->ShowCustomOfferPopup({}); }

// Starting at a full second makes the first frame after enabling refresh the text at once.
void CustomOfferButton::OnEnable() { counter = 1; }

void CustomOfferButton::OnFrame() {
    counter += Time::Delta();
    if (counter < 1) return;
    // Subtracting keeps the fraction, so 1.25 carries 0.25 over and the refreshes do not drift.
    counter -= 1;
    const CustomOffer* offer = CustomOfferManager::Instance()->CurrentCustomOffer();
    if (!offer) return;
    const std::int64_t left = offer->EndTime() - TimeManager::Now();
    // The cooldown needs its own test: its start may lie in the future, which would leave a
    // positive time here.
    if (left <= 0 || offer->IsOnCooldown()) {
        if (timeText) timeText->FormatText(TimeManager::GetFormattedTime(0));
        if (FlowButtonManager::Exists()) FlowButtonManager::Instance()->InitLayout();
        return;
    }
    if (timeText) timeText->FormatText(TimeManager::GetFormattedTime(Saturated(left)));
}

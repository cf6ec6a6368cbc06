/*
 * Asks for an age and hands it on when the player submits. The age starts at 0, which keeps OK
 * disabled until SetAge receives another value. OnSubmitPressed then raises the age and goes
 * through the inherited OkButton, which closes the popup.
 */
#include "ui/popups/CoppaPopup.h"

#include "services/analytics/AnalyticManager.h"
#include "services/platform/HapticFeedback.h"
#include "ui/popups/LegalPages.h"

REGISTER_TYPE(CoppaPopup, MessagePopup);

void CoppaPopup::Describe(TypeBuilder<CoppaPopup>& type) {
    type.Field("linkedMessageText", &CoppaPopup::linkedMessageText);
    type.Field("ageSlider", &CoppaPopup::ageSlider);
    type.Field("ageText", &CoppaPopup::ageText);
    type.Method("SetAge", &CoppaPopup::SetAge);
    type.Method("OnSubmitPressed", &CoppaPopup::OnSubmitPressed);
}

std::string CoppaPopup::WrapTextWithLink(std::string_view text, std::string_view linkId) {
    return fmt::format("<u><color=blue><link=\"{}\">{}</link></color></u>", linkId, text);
}

void CoppaPopup::SetAge(float newAge) {
    if (newAge != 0) {
        // Compared before age is overwritten below, so a repeat of the same value gives no haptic
        // tick.
        if (newAge != age) HapticFeedback::Instance()->Trigger(HapticFeedback::FeedbackType::SelectionChange);
        // 0 stands for no choice, so after the first real pick the slider can no longer return to
        // it.
        ageSlider->SetMinValue(1);
    }
    age = newAge;
    ageText->SetText(std::to_string(TruncateToInt(age)));
    UpdateOKButton();
}

void CoppaPopup::OnSubmitPressed() {
    if (age == 0) {
        UpdateOKButton();
        return;
    }
    AnalyticManager::Instance()->LogFunnelStep("3_age_entered", 1);
    // Raised before OkButton, because that ends in Close, which destroys this object.
    onSubmitAge.Raise(TruncateToInt(ageSlider->Value()));
    OkButton();
}

void CoppaPopup::OnPointerClick(const PointerEvent& event) {
    // A press whose link id matches none of the three pages does nothing.
    const std::string linkId = linkedMessageText->LinkAt(event.pressPosition);
    if (linkId == GameConstants::CoppaLinkIds::PrivacyPolicy) {
        LegalPages::OpenPrivacyPolicyUrl();
    } else if (linkId == GameConstants::CoppaLinkIds::TermsOfUse) {
        LegalPages::OpenLegalUrl();
    } else if (linkId == GameConstants::CoppaLinkIds::Eula) {
        LegalPages::OpenEulaUrl();
    }
}

void CoppaPopup::OnStart() {
    AnalyticManager::Instance()->LogFunnelStep("2_age_gate_displayed", 1);
    ageText->SetText(std::to_string(TruncateToInt(ageSlider->Value())));
    linkedMessageText->SetText(Localization::GetString("MENU_COPPA_MESSAGE"));
    UpdateOKButton();
    MessagePopup::OnStart();
}

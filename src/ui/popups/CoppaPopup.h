#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/popups/MessagePopup.h"

/// The age gate: a slider for the player's age, above a message with links to the legal pages.
class CoppaPopup : public MessagePopup, public PressHandler {
public:
    static void Describe(TypeBuilder<CoppaPopup>& type);
    static std::string WrapTextWithLink(std::string_view text, std::string_view linkId);

    void SetAge(float newAge);
    void OnSubmitPressed();
    void OnPointerClick(const PointerEvent& event) override;

    Event<int> onSubmitAge;

private:
    void OnStart() override;
    void UpdateOKButton() { okButton->interactable = age > 0; }

    Ref<Label> linkedMessageText;
    Ref<Slider> ageSlider;
    Ref<Label> ageText;
    /// 0 until one is picked.
    float age = 0;
};

#pragma once

#include "engine/widgets/Button.h"
#include "localisation/labels/LocalizationGlyphane.h"
#include "services/platform/AndroidBackButtonManager.h"

/// Base of the popups: OK, cancel and the back button with their sounds, and the one way in which they all close.
class MessagePopup : public Component, public IBackStackItem {
public:
    static void Describe(TypeBuilder<MessagePopup>& type);

    void OkButton();
    void CancelButton();
    /// Cancels.
    void OnBackPressed() override;
    virtual void Close();

    Event<> onOk;
    Event<> onCancel;
    /// Raised once, whatever closed the popup.
    Event<> onClose;

    // A template sets those that it has.
    Ref<LocalizationGlyphane> titleText;
    Ref<LocalizationGlyphane> messageText;
    Ref<LocalizationGlyphane> okText;
    Ref<LocalizationGlyphane> cancelText;
    Ref<Button> okButton;
    Ref<Button> cancelButton;
    Ref<SceneObject> header;

protected:
    /// Takes the back button and plays the opening sound; an override calls it too.
    void OnStart() override;
    /// Lets the player press those buttons and the back button, or none of them while something plays out.
    void SetAnswersEnabled(const std::vector<Ref<Button>>& buttons, bool enabled);

private:
    void Answer(std::string_view sound, Event<>& answer);
};

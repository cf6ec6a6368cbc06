/*
 * Carries a popup from its opening sound to its destruction. OK, cancel and back all pass through
 * Answer, which plays a sound, raises the chosen event and closes. Close may also be called
 * directly, in which case onClose is raised without an answer. OnStart registers the popup for the
 * back button, and Close takes it off again.
 */
#include "ui/popups/MessagePopup.h"

#include "config/SonvardEvents.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(MessagePopup, Component);

void MessagePopup::Describe(TypeBuilder<MessagePopup>& type) {
    type.Field("titleText", &MessagePopup::titleText);
    type.Field("messageText", &MessagePopup::messageText);
    type.Field("okText", &MessagePopup::okText);
    type.Field("cancelText", &MessagePopup::cancelText);
    type.Field("okButton", &MessagePopup::okButton);
    type.Field("cancelButton", &MessagePopup::cancelButton);
    type.Field("header", &MessagePopup::header);
    type.Method("OkButton", &MessagePopup::OkButton);
    type.Method("CancelButton", &MessagePopup::CancelButton);
    type.Method("Close", &MessagePopup::Close);
}

void MessagePopup::OkButton() { Answer(GameConstants::SonvardEvents::ButtonSfx, onOk); }

void MessagePopup::CancelButton() { Answer(GameConstants::SonvardEvents::PanelOutSfx, onCancel); }

// Back counts as cancel even when the cancel button is hidden.
void MessagePopup::OnBackPressed() { Answer(GameConstants::SonvardEvents::PanelBackSfx, onCancel); }

void MessagePopup::Close() {
    // Both answers are emptied before onClose is raised, so an answer given from inside an onClose
    // handler reaches nobody.
    onOk.Clear();
    onCancel.Clear();
    // Cleared first, since a handler may well close the popup again.
    onClose.RaiseAndClear();
    AndroidBackButtonManager::Instance()->Remove(this);
    Object().Destroy();
}

void MessagePopup::SetAnswersEnabled(const std::vector<Ref<Button>>& buttons, bool enabled) {
    for (const Ref<Button>& button : buttons) {
        // A template may lack some of the buttons.
        if (button) button->interactable = enabled;
    }
    const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance();
    if (enabled) {
        back->Add(Ref<IBackStackItem>(this));
    } else {
        back->Remove(Ref<IBackStackItem>(this));
    }
}

void MessagePopup::OnStart() {
    AndroidBackButtonManager::Instance()->Add(this);
    Sound::Post(GameConstants::SonvardEvents::PanelInSfx);
}

void MessagePopup::Answer(std::string_view sound, Event<>& answer) {
    Sound::Post(sound);
    // Must come before Close, which clears the handlers of both answers.
    answer.Raise();
    Close();
}

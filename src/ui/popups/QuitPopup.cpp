/*
 * Lets `doesBackQuit` decide whether the back button answers yes or no, after the same sound
 * either way; a yes reaches `QuitGame` through `onOk`, subscribed at the start.
 */
#include "ui/popups/QuitPopup.h"

#include "config/SonvardEvents.h"
#include "engine/audio/Sound.h"
#include "engine/world/World.h"

REGISTER_TYPE(QuitPopup, MessagePopup);

void QuitPopup::OnBackPressed() {
    Sound::Post(GameConstants::SonvardEvents::PanelBackSfx);
    if (doesBackQuit) {
        OkButton();
    } else {
        CancelButton();
    }
}

void QuitPopup::OnStart() {
    MessagePopup::OnStart();
    onOk.Subscribe(this, &QuitPopup::QuitGame);
}

void QuitPopup::QuitGame() { World::RequestQuit(); }

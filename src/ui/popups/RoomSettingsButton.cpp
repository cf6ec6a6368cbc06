/*
 * Names `OnSettingsPressed` in `Describe` and passes the press on to the popup manager, which
 * shows the settings at once, unqueued.
 */
#include "ui/popups/RoomSettingsButton.h"

#include "engine/Engine.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(RoomSettingsButton, Component);

void RoomSettingsButton::Describe(TypeBuilder<RoomSettingsButton>& type) {
    type.Method("OnSettingsPressed", &RoomSettingsButton::OnSettingsPressed);
}

void RoomSettingsButton::OnSettingsPressed() { QuillaryPopupManager::Instance()->ShowRoomSettingsPopup(); }

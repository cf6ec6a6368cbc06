/*
 * Carries out the player's choice between two saves. Both choices run through Choose, which plays
 * the button's sound, calls the matching callback and closes the popup. Keeping one save means
 * overwriting the other, so keeping the local one calls onOverwriteBackend and keeping the
 * server's calls onOverwriteSave.
 */
#include "app/SaveVersionMismatchPopup.h"

#include "config/SonvardEvents.h"
#include "core/events/ActionExtensions.h"
#include "engine/audio/Sound.h"
#include "rooms/characters/CharacterManager.h"

REGISTER_TYPE(SaveVersionMismatchPopup, Component);

void SaveVersionMismatchPopup::Describe(TypeBuilder<SaveVersionMismatchPopup>& type) {
    type.Field("local", &SaveVersionMismatchPopup::local);
    type.Field("server", &SaveVersionMismatchPopup::server);
    type.Method("OnKeepLocalDatas", &SaveVersionMismatchPopup::OnKeepLocalDatas);
    type.Method("OnKeepServerDatas", &SaveVersionMismatchPopup::OnKeepServerDatas);
    type.Method("Close", &SaveVersionMismatchPopup::Close);
}

void SaveVersionMismatchPopup::Summary::Describe(TypeBuilder<Summary>& type) {
    type.Field("coin", &Summary::coin);
    type.Field("hardCurrency", &Summary::hardCurrency);
    type.Field("stars", &Summary::stars);
    type.Field("level", &Summary::level);
    type.Field("recommendedBadge", &Summary::recommendedBadge);
    type.Field("glow", &Summary::glow);
}

void SaveVersionMismatchPopup::OnDestroy() {
    // The flag is cleared here and not in Close, so that it is also reset when the popup is
    // destroyed in some other way. The character manager may already be gone by then.
    if (CharacterManager::Exists()) CharacterManager::Instance()->isShowingPopup = false;
}

void SaveVersionMismatchPopup::Choose(const Callback& overwrite) {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    ActionExtensions::SafeInvoke(overwrite);
    // Closing comes last because `overwrite` refers to a field of this very popup.
    Close();
}

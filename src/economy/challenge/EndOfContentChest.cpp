/*
 * Swaps the chest's image between its three sprites, as the caller asks; it keeps no state of its
 * own.
 */
#include "economy/challenge/EndOfContentChest.h"

#include "engine/Engine.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(EndOfContentChest, Component);

void EndOfContentChest::Describe(TypeBuilder<EndOfContentChest>& type) {
    type.Field("_chestImage", &EndOfContentChest::_chestImage);
    type.Field("_openSprite", &EndOfContentChest::_openSprite);
    type.Field("_openingSprite", &EndOfContentChest::_openingSprite);
    type.Field("_closedSprite", &EndOfContentChest::_closedSprite);
}

void EndOfContentChest::SetChestOpen(bool isOpen) {
    if (_chestImage) _chestImage->SetSprite(isOpen ? _openSprite : _closedSprite);
}

void EndOfContentChest::SetChestOpening() {
    if (_chestImage) _chestImage->SetSprite(_openingSprite);
    // The sound plays even when no image is set. Moving on to the open sprite takes a separate
    // SetChestOpen(true).
    Sound::Post("chest_opens");
}

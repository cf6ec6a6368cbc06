/*
 * A click on the bubble closes the current event through CharacterManager::HideBubble, which also
 * runs its onDone when no step remains.
 */
#include "rooms/characters/SpeechBubble.h"

#include "engine/Engine.h"
#include "rooms/characters/CharacterManager.h"

REGISTER_TYPE(SpeechBubble, Component);

void SpeechBubble::Describe(TypeBuilder<SpeechBubble>& type) {
    type.Method("OnSpeechClicked", &SpeechBubble::OnSpeechClicked);
}

void SpeechBubble::OnSpeechClicked() { CharacterManager::Instance()->HideBubble(); }

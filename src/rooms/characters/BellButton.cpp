/*
 * Plays the bell on a click and, half a second later by default, has CharacterManager wake one
 * sleeper.
 */
#include "rooms/characters/BellButton.h"

#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/Button.h"
#include "rooms/characters/CharacterManager.h"

REGISTER_TYPE(BellButton, FlowButton);

void BellButton::Describe(TypeBuilder<BellButton>& type) {
    type.Field("bellWakeTime", &BellButton::bellWakeTime).Method("OnClick", &BellButton::OnClick);
}

void BellButton::OnWake() { button = GetComponent<Button>(); }

bool BellButton::IsActivated() const { return autoActivate || CharacterManager::Instance()->GetSleeperCount() > 0; }

void BellButton::OnClick() {
    Sound::Post(GameConstants::SonvardEvents::WakeUpSfx);
    CharacterManager::Instance()->RingBellAnimation();
    // Stays off until BellWake turns it on again, so quick taps cannot line up several wakes from
    // one ring.
    button->interactable = false;
    CallAfter(bellWakeTime, [this] { BellWake(); });
}

void BellButton::BellWake() {
    CharacterManager::Instance()->WakeOneCharacterUp();
    button->interactable = true;
}

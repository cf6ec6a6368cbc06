/*
 * Posts the same hop event for PlayJump and PlayBounce, both exposed by name so that they can be
 * called as methods.
 */
#include "services/audio/TumbletSFX.h"

#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(TumbletSFX, Component);

void TumbletSFX::Describe(TypeBuilder<TumbletSFX>& type) {
    type.Method("PlayJump", &TumbletSFX::PlayJump).Method("PlayBounce", &TumbletSFX::PlayBounce);
}

void TumbletSFX::PlayJump() { Sound::Post(GameConstants::SonvardEvents::DailyPlateTumbletHops); }

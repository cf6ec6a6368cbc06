/*
 * Posts the fireworks sound again on any late frame where its object is active and the sound is
 * not already playing for it.
 */
#include "features/objects/fireworks_wheel/FireworkSFX.h"

#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(FireworkSFX, Component);

void FireworkSFX::OnLateFrame() {
    const Ref<SceneObject> self(Object());
    if (Object().IsActive() && !Sound::IsPlaying(GameConstants::SonvardEvents::Fireworks, self)) {
        Sound::Post(GameConstants::SonvardEvents::Fireworks, self);
    }
}

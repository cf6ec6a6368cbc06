/*
 * Exposes named methods to the character's clips and turns each call into one step of the
 * snowfall. Describe registers the names, and every method goes through OnEffect to the current
 * GrumboltEffect. Timing and order therefore lie in the clips: StartLogicalEffect begins the snow,
 * and MarkEndOfEffect ends the run so that another can start. Nothing is stored here.
 */
#include "features/creatures/grumbolt/GrumboltAnimEvents.h"

#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Sound.h"
#include "features/creatures/grumbolt/GrumboltEffect.h"

REGISTER_TYPE(GrumboltAnimEvents, Component);

namespace {

// Looks the effect up at each call instead of keeping it, so an event that arrives when no effect
// exists is silently dropped. The effect is handed on as a reference, so the lambdas need no null
// check of their own.
template <class Action>
void OnEffect(Action action) {
    if (const Ref<GrumboltEffect> effect = GrumboltEffect::Instance()) action(*effect);
}

}  // namespace

void GrumboltAnimEvents::Describe(TypeBuilder<GrumboltAnimEvents>& type) {
    type.Method("PlayRoarSound", &GrumboltAnimEvents::PlayRoarSound)
        .Method("CreateRoarVisualEffect", &GrumboltAnimEvents::CreateRoarVisualEffect)
        .Method("StartLogicalEffect", &GrumboltAnimEvents::StartLogicalEffect)
        .Method("DestroyRoarVisualEffect", &GrumboltAnimEvents::DestroyRoarVisualEffect)
        .Method("StartCharacterRoarAnim", &GrumboltAnimEvents::StartCharacterRoarAnim)
        .Method("StartCharacterExitAnim", &GrumboltAnimEvents::StartCharacterExitAnim)
        .Method("MarkEndOfEffect", &GrumboltAnimEvents::MarkEndOfEffect);
}

void GrumboltAnimEvents::PlayRoarSound() {
    OnEffect([](GrumboltEffect& effect) {
        Sound::Post(GameConstants::SonvardEvents::Blocker8TriggeredSfx, Ref<SceneObject>(&effect.Object()));
    });
}

void GrumboltAnimEvents::CreateRoarVisualEffect() {
    OnEffect([](GrumboltEffect& effect) { effect.SpawnCharacterEffect(); });
}

void GrumboltAnimEvents::StartLogicalEffect() {
    OnEffect([](GrumboltEffect& effect) { effect.DoCoreEffect(); });
}

void GrumboltAnimEvents::DestroyRoarVisualEffect() {
    OnEffect([](GrumboltEffect& effect) { effect.DestroyCharacterEffect(); });
}

void GrumboltAnimEvents::StartCharacterRoarAnim() {
    OnEffect([](GrumboltEffect& effect) { effect.StartCharacterRoarAnim(); });
}

void GrumboltAnimEvents::StartCharacterExitAnim() {
    OnEffect([](GrumboltEffect& effect) { effect.DismisCharacter(); });
}

void GrumboltAnimEvents::MarkEndOfEffect() {
    OnEffect([](GrumboltEffect& effect) { effect.MarkEffectAsFinished(); });
}

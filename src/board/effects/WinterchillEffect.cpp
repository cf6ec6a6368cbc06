/*
 * Launch shortens the particles, plays them and starts two routines side by side. One lengthens
 * the trigger volume every frame; the other waits, stops the particles and sets the flag that ends
 * the first. Contacts reach the outside through the child's trigger listener.
 */
#include "board/effects/WinterchillEffect.h"

#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

REGISTER_TYPE(WinterchillEffect, DestroyEffect);

void WinterchillEffect::Describe(TypeBuilder<WinterchillEffect>& type) {
    type.Field("waitBetweenTiles", &WinterchillEffect::waitBetweenTiles)
        .Field("numTileLayersAffected", &WinterchillEffect::numTileLayersAffected)
        .Field("scaleSpeed", &WinterchillEffect::scaleSpeed);
}

void WinterchillEffect::OnWake() {
    DestroyEffect::OnWake();
    triggerListener = Object().FindChild("FreezeTrigger")->GetComponent<TilesTriggerListener>();
}

void WinterchillEffect::Launch(float percent, float durationPercent) {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // The percentages are fractions: 0.5 turns a lifetime of 1 to 2 into 0.5 to 1. The current
        // values are overwritten, so a second launch would shorten them again.
        system->startLifetime = {system->startLifetime.min * percent, system->startLifetime.max * percent};
    }
    ParticleSystem& particles = *GetComponent<ParticleSystem>();
    particles.Play();
    StartRoutine(ScaleFreezeTrigger());
    StartRoutine(StopParticles(particles.duration * durationPercent));
}

void WinterchillEffect::DisableTrigger() { triggerListener->GetComponent<Collider>()->SetEnabled(false); }

void WinterchillEffect::SetLength(float length) {
    constexpr float narrowestWidth = 0.75f;
    const float width = (numTileLayersAffected + narrowestWidth) * Match3BoardRenderer::horizTileDistance;
    SceneObject& volume = triggerListener->Object();
    volume.SetLocalScale({length, width, 1});
    // Scaling stretches a volume to both sides of its centre. Moving it by half the length keeps
    // the near end in place: a unit volume of length 4, centred at 2, reaches from 0 to 4.
    volume.SetLocalPosition({length / 2, 0, 0});
}

Routine WinterchillEffect::ScaleFreezeTrigger() {
    float length = 0;
    while (!stopTriggerScale) {
        length += scaleSpeed * Time::Delta();
        SetLength(length);
        co_await NextFrame{};
    }
}

Routine WinterchillEffect::StopParticles(float delay) {
    co_await Seconds{delay};
    GetComponent<ParticleSystem>()->Stop();
    // Set before the finish is raised, so the line has stopped growing for its handlers; the
    // volume keeps its last length.
    stopTriggerScale = true;
    OnEffectFinished.RaiseAndClear(*this);
}

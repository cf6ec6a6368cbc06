/*
 * Turns four named looks into particle emission, a glow and a fade on the door's materials. Each
 * look picks one particle group or none through ShowOnly, and some also start one-second tweens,
 * which run separately for glow and alpha. Door can also set the glow directly, by pan ratio.
 */
#include "rooms/doors/DoorVFX.h"

#include "core/extensions/ParticleSystemExtension.h"
#include "engine/Engine.h"

REGISTER_TYPE(DoorVFX, Component);

namespace {

constexpr char glowProperty[] = "_GlowIntensity";
constexpr char alphaProperty[] = "_Alpha";
constexpr float changeSeconds = 1;

}  // namespace

void DoorVFX::Describe(TypeBuilder<DoorVFX>& type) {
    type.Field("doorMesh", &DoorVFX::doorMesh)
        .Field("glowOpenCurve", &DoorVFX::glowOpenCurve)
        .Field("glowLockedCurve", &DoorVFX::glowLockedCurve)
        .Field("openParticles", &DoorVFX::openParticles)
        .Field("lockedParticles", &DoorVFX::lockedParticles)
        .Field("unlockedParticles", &DoorVFX::unlockedParticles)
        .Field("meshToFade", &DoorVFX::meshToFade)
        .Field("glowUnlockedSelectedIntensity", &DoorVFX::glowUnlockedSelectedIntensity)
        .Field("doorContent", &DoorVFX::doorContent)
        .Method("DoorOpen", &DoorVFX::DoorOpen)
        .Method("DoorClosed", &DoorVFX::DoorClosed)
        .Method("DoorLocked", &DoorVFX::DoorLocked)
        .Method("DoorUnlocked", &DoorVFX::DoorUnlocked);
}

// The resting values must be read before the zeros are written, or every later tween would start
// from 0. Either mesh may be absent.
void DoorVFX::OnWake() {
    if (doorMesh) restingGlow = doorMesh->OwnMaterial()->GetFloat(glowProperty);
    if (meshToFade) restingAlpha = meshToFade->OwnMaterial()->GetFloat(alphaProperty);
    ShowOnly(nullptr);
    FadeOject(0);
    SetGlow(0);
}

void DoorVFX::DoorOpen() {
    ShowOnly(&openParticles);
    FadeTo(1);
    GlowTo(1, glowOpenCurve);
}

void DoorVFX::DoorClosed() {
    ShowOnly(nullptr);
    FadeTo(0);
    GlowTo(0, glowOpenCurve);
}

void DoorVFX::DoorLocked() {
    Log::Info("[DoorVFX] DoorLocked() - {}", Object().Name());
    ShowOnly(&lockedParticles);
    GlowTo(1, glowLockedCurve);
}

// Starts no tween; the glow of an unlocked door follows the pan ratio from Door.
void DoorVFX::DoorUnlocked() {
    Log::Info("[DoorVFX] DoorUnlocked() - {}", Object().Name());
    ShowOnly(&unlockedParticles);
}

void DoorVFX::SetGlow(float intensity) {
    if (doorMesh) doorMesh->OwnMaterial()->SetFloat(glowProperty, intensity);
}

void DoorVFX::FadeOject(float alpha) {
    if (meshToFade) meshToFade->OwnMaterial()->SetFloat(alphaProperty, alpha);
}

void DoorVFX::ToggleEmission(const Particles& systems, bool isOn) {
    for (const Ref<ParticleSystem>& system : systems) ParticleSystemExtension::EnableEmission(*system, isOn);
}

// Groups are compared by address, so the argument must be one of this object's own three lists;
// null matches none and turns them all off.
void DoorVFX::ShowOnly(const Particles* group) {
    doorContent->SetActive(group == &openParticles);
    for (const Particles* each : {&openParticles, &lockedParticles, &unlockedParticles}) {
        ToggleEmission(*each, each == group);
    }
}

void DoorVFX::GlowTo(float intensity, const Curve& curve) {
    const auto glow = [this, intensity, curve](float progress) {
        // Unclamped, so a curve may overshoot: from a resting 2 towards 1, a curve value of 1.5
        // gives 0.5.
        SetGlow(LerpUnclamped(restingGlow, intensity, curve.Evaluate(progress, progress)));
    };
    // Stopping the earlier tween keeps two of them from writing the same property in turn.
    glowing.Stop();
    glowing = Tween::On(this, changeSeconds).Value(0, 1, glow);
}

void DoorVFX::FadeTo(float alpha) {
    fading.Stop();
    fading = Tween::On(this, changeSeconds).Value(restingAlpha, alpha, [this](float value) { FadeOject(value); });
}

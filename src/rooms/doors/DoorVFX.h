#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

/// The glow, light and sparks of a door's model; the model's clips call for the four looks.
class DoorVFX : public Component {
public:
    using Particles = std::vector<Ref<ParticleSystem>>;

    static void Describe(TypeBuilder<DoorVFX>& type);
    static void ToggleEmission(const Particles& systems, bool isOn);

    void DoorOpen();
    void DoorClosed();
    void DoorLocked();
    void DoorUnlocked();

    void SetGlow(float intensity);
    void FadeOject(float alpha);
    void SetUnlockedGlowRatio(float ratio) { SetGlow(glowUnlockedSelectedIntensity * ratio); }
    const Particles& UnlockedParticles() const { return unlockedParticles; }

private:
    void OnWake() override;
    /// Switches off the other groups, and shows the room only with the open one.
    void ShowOnly(const Particles* group);
    void GlowTo(float intensity, const Curve& curve);
    void FadeTo(float alpha);

    Ref<Renderer> doorMesh;
    Curve glowOpenCurve;
    Curve glowLockedCurve;
    Particles openParticles;
    Particles lockedParticles;
    Particles unlockedParticles;
    Ref<Renderer> meshToFade;
    float glowUnlockedSelectedIntensity = 0;
    /// What is seen through the open door.
    Ref<SceneObject> doorContent;

    // The materials' own values, from which every change starts.
    float restingGlow = 0;
    float restingAlpha = 0;
    Tween glowing;
    Tween fading;
};

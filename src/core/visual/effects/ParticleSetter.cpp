/*
 * Applies a colour and a gradient to the particle system, each only if its flag allows it; without
 * a system beside it, the call does nothing.
 */
#include "core/visual/effects/ParticleSetter.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"

REGISTER_TYPE(ParticleSetter, Component);

void ParticleSetter::Describe(TypeBuilder<ParticleSetter>& type) {
    type.Field("setColor", &ParticleSetter::setColor).Field("setGradient", &ParticleSetter::setGradient);
}

void ParticleSetter::SetInfo(Color color, const Gradient& gradient) {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system) return;
    if (setColor) system->startColor = color;
    if (setGradient && !gradient.IsEmpty()) system->colorOverLife = gradient;
}

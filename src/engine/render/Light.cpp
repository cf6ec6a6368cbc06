/*
 * Writes one light's contribution into the Lighting gathered for a camera. Suns and ambient lights
 * overwrite their fields, so the last one added wins, while lamps are appended until the arrays
 * are full.
 */
#include "engine/render/Light.h"

#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(Light, Component);

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("groundColor", &Light::groundColor)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

void Light::AddTo(Lighting& lighting) const {
    // The light's alpha is dropped, so only colour times intensity reaches the shader.
    const auto scaled = [&](Color tone) { return Vec4(tone.r, tone.g, tone.b, 0) * intensity; };
    switch (kind) {
        case LightKind::Sun:
            lighting.towardsSun = Vec4(-Object().Forward(), 0);
            lighting.sunColor = scaled(color);
            break;
        case LightKind::Ambient:
            lighting.skyColor = scaled(color);
            lighting.groundColor = scaled(groundColor);
            break;
        case LightKind::Lamp:
            // Keeps the writes below inside the arrays, and 1 / range finite and positive.
            if (lighting.lampCount == Lighting::mostLamps || range <= 0) break;
            lighting.lampPlaces[lighting.lampCount] = Vec4(Object().Position(), 1 / range);
            lighting.lampColors[lighting.lampCount++] = scaled(color);
            break;
    }
}

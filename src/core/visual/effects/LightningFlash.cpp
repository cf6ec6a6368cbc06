/*
 * Runs an endless chain of delayed calls that sets a material property to random peaks, while
 * OnFrame keeps pulling it back to the value found at the start. flashIteration counts down the
 * flashes left in a burst; at zero it is refilled and a longer pause is scheduled.
 */
#include "core/visual/effects/LightningFlash.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(LightningFlash, Component);

void LightningFlash::Describe(TypeBuilder<LightningFlash>& type) {
    type.Field("propertyName", &LightningFlash::propertyName)
        .Field("intervalMin", &LightningFlash::intervalMin)
        .Field("intervalMax", &LightningFlash::intervalMax)
        .Field("flashRepetition", &LightningFlash::flashRepetition)
        .Field("flashFadeSpeed", &LightningFlash::flashFadeSpeed)
        .Field("flashMinIntensity", &LightningFlash::flashMinIntensity)
        .Field("flashMaxIntensity", &LightningFlash::flashMaxIntensity)
        .Field("flashMinDistance", &LightningFlash::flashMinDistance)
        .Field("flashMaxDistance", &LightningFlash::flashMaxDistance);
}

void LightningFlash::Flash() {
    // The gap after the last flash still runs before this pause, so with the default settings
    // bursts are 1.1 to 3.2 seconds apart.
    if (flashIteration <= 0) {
        flashIteration = flashRepetition;
        CallAfter(Random::Range(intervalMin, intervalMax), [this] { Flash(); });
        return;
    }
    --flashIteration;
    SetIntensity(Random::Range(flashMinIntensity, flashMaxIntensity));
    CallAfter(Random::Range(flashMinDistance, flashMaxDistance), [this] { Flash(); });
}

void LightningFlash::SetIntensity(float intensity) {
    if (mat) mat->SetFloat(propertyName, intensity);
}

void LightningFlash::OnStart() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    const AssetRef<Material> shared = renderer ? renderer->SharedMaterial() : nullptr;
    // Leaving before mat is set turns later SetIntensity calls into no-ops.
    if (propertyName.empty() || !shared || !shared->HasProperty(propertyName)) return SetEnabled(false);
    mat = shared;
    // Must be read before the first Flash overwrites it.
    initialValue = mat->GetFloat(propertyName);
    flashIteration = flashRepetition;
    Flash();
}

void LightningFlash::OnFrame() {
    if (mat) SetIntensity(Lerp(mat->GetFloat(propertyName), initialValue, flashFadeSpeed * Time::Delta()));
}

/*
 * Declares the settings and running state of the bursts: the intervals bound the pause between
 * bursts, the distances the gap between two flashes within one.
 */
#pragma once

#include "engine/render/Material.h"
#include "engine/world/Component.h"

/// Flashes a property of its renderer's shared material in bursts, and so everything else that uses it.
class LightningFlash : public Component {
public:
    static void Describe(TypeBuilder<LightningFlash>& type);

    void Flash();
    void SetIntensity(float intensity);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { CancelCalls(); }
    // The shared material outlives this component, so its value is put back.
    void OnAppQuit() override { SetIntensity(initialValue); }
    void OnDestroy() override { SetIntensity(1); }

    std::string propertyName = "_Color";
    float intervalMin = 1;
    float intervalMax = 3;
    int flashRepetition = 5;
    float flashFadeSpeed = 1;
    float flashMinIntensity = 1.5f;
    float flashMaxIntensity = 2;
    float flashMinDistance = 0.1f;
    float flashMaxDistance = 0.2f;
    AssetRef<Material> mat;
    float initialValue = 0;
    // Flashes left in the current burst.
    int flashIteration = 0;
};

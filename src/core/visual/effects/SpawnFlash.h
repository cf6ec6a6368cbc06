#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Keyframes.h"
#include "engine/world/Component.h"

/// Makes its object grow from nothing in a flash of light whenever it is enabled.
class SpawnFlash : public Component {
public:
    static void Describe(TypeBuilder<SpawnFlash>& type);

    void SpawnEffect();
    void RestoreColor();

private:
    void OnStart() override { Init(); }
    void OnEnable() override;
    void Init();

    float scaleTime = 1;
    Curve scaleCurve;
    Color startColor = Colors::white;
    float flashLength = 1;
    float fadeTime = 0.25f;
    std::string glowProperty = "_GlowObject";
    AssetRef<Material> mat;
    Color restingColor;
};

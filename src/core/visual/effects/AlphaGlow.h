#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"

/// Lays a blurred copy of its camera's picture over it, so that what is bright and opaque glows.
class AlphaGlow : public ImageEffect {
public:
    NAMED_MEMBER_ENUM(BlendMode, Additive, Multiply, Screen);

    static void Describe(TypeBuilder<AlphaGlow>& type);

    bool CheckSources() const { return compBlurShader && mainCamera; }
    AssetRef<Material> CreateMaterial() const;
    void SwitchBlendMode() const;
    static void DisableKeywords();

    BlendMode blendMode = BlendMode::Additive;
    int downsample = 1;  ///< How many times the glow's size is halved.
    float glowSize = 1;
    float glowStrength = 1;
    int blurIterations = 2;
    bool debug = false;  ///< Shows the glow alone.

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Rework(Compositor& compositor, const TextureRef& source, const TextureRef& destination) override;
    TextureRef Blurred(Compositor& compositor, const TextureRef& source) const;

    const Shader* compBlurShader = nullptr;
    Ref<Camera> mainCamera;
    AssetRef<Material> compositeMaterial;
};

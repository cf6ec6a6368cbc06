#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"

/// Fades its camera's picture out through a material, from untouched at 0 to gone at 1.
///
/// The material's shader is given the camera's own picture, premultiplied, and says how much of it to lay over what
/// the cameras before it drew.
class ImageEffectFadeBase : public LayerEffect {
public:
    static void Describe(TypeBuilder<ImageEffectFadeBase>& type);

    /// Off, a fade is laid through its shader all over: what laying apart the parts that it leaves whole or gone must
    /// look the same as.
    static inline bool laysPartsApart = true;

    void OnEnable() override;
    void OnDisable() override { ResetMaterialValues(); }
    void OnDestroy() override { ResetMaterialValues(); }

    float fadePercentage = 0;
    AssetRef<Material> material;

protected:
    virtual bool IsCompatible() const { return static_cast<bool>(camera); }
    /// The material's property that carries the fade.
    virtual std::string GetFadeID() const { return "_Transition"; }
    virtual void SetMaterialFadeValue(const std::string& property, float fade);
    virtual void ResetMaterialValues() { SetMaterialFadeValue(fadeID, 0); }

    void Compose(Compositor& compositor, const TextureRef& layer) override;
    /// Where the material lays the layer over a target of that size as it is, and where it lays nothing, if known.
    virtual std::optional<Compositor::LayingParts> PartsLaid(glm::ivec2 /*size*/) { return std::nullopt; }
    /// Gone at 1, as the material's shader must have it.
    bool HidesLayer() const override { return fadePercentage >= 1; }

    Ref<Camera> camera;

private:
    std::string fadeID;
};

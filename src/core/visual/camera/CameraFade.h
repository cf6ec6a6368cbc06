#pragma once

#include "engine/render/CameraEffect.h"

/// Lays a colour over its camera's picture.
class CameraFade : public CameraEffect {
public:
    static void Describe(TypeBuilder<CameraFade>& type);

    void AfterCamera(Compositor& compositor) override;

    float fadePercentage = 0;

protected:
    /// The material's property that carries the fade.
    virtual std::string GetFadeID() const { return "_Alpha"; }
    virtual void SetMaterialFadeValue(const std::string& property, float fade);
    virtual void ResetMaterialValues() { SetMaterialFadeValue(fadeId, 0); }

private:
    void OnStart() override;

    std::string fadeId;
    Color fadeColor = Colors::black;
    AssetRef<Material> material;
};

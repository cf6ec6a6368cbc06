#pragma once

#include "engine/render/Renderer.h"

/// Holds a cheaper shader for a renderer, for weak devices; no device counts as one.
class LowResShaderSetup : public Component {
public:
    static void Describe(TypeBuilder<LowResShaderSetup>& type);

    static bool IsLowRes() { return false; }
    void SetupLowResShader();

    Ref<Renderer> targetRenderer;
    std::string lowResShader;

private:
    void OnStart() override;
};

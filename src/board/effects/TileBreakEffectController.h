#pragma once

#include "core/visual/effects/ParticleSetter.h"
#include "engine/render/Renderer.h"

/// Sets up one pooled burst of fragments.
class TileBreakEffectController : public Component {
public:
    static void Describe(TypeBuilder<TileBreakEffectController>& type);

    void ChangeColor(const Color& color, const Gradient& gradient);
    void UpdateTileRenderersMaterial(const AssetRef<Material>& newMaterial);
    /// Lays the floor of the fragments at the bottom of the screen.
    void UpdateParticleCollisionPlane();

private:
    void OnWake() override;

    Ref<SceneObject> particleCollisionPlane;
    std::vector<Ref<Renderer>> tileRenderers;
    std::vector<Ref<ParticleSetter>> particleSetters;
};

#pragma once

#include "board/tiles/DestroyEffect.h"
#include "board/tiles/TileColorType.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Keyframes.h"

/// A destroy effect that takes on the material of the tile that broke.
class TileDestroyEffect : public DestroyEffect {
public:
    static void Describe(TypeBuilder<TileDestroyEffect>& type);

    /// A colour without a material, or no material, changes nothing.
    void UpdateMaterial(TileColorType tileColor);
    void UpdateMaterial(const AssetRef<Material>& newMaterial);
    virtual void UpdateColor(const Color& /*color*/, const Gradient& /*gradient*/) {}

protected:
    AssetRef<Material> lastSelectedMaterial;

private:
    std::vector<AssetRef<Material>> coloredMaterials;
    std::vector<Ref<Renderer>> renderersForMaterialUpdate;
};

#pragma once

#include "board/tiles/TileColorType.h"
#include "core/visual/effects/VisualEffect.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"

/// What is shown where a line destroyer and a bomb have merged, while they sweep the row and the column.
class CrossBombCombineVisualEffect : public VisualEffect {
public:
    static void Describe(TypeBuilder<CrossBombCombineVisualEffect>& type);

    /// The lengths of its clips, added up.
    float TotalAnimTime() const;
    void UpdateMaterial(TileColorType tileColor);
    void UpdateMaterial(const AssetRef<Material>& material);

private:
    std::vector<Ref<ClipPlayer>> runningAnims;
    std::vector<AssetRef<Material>> tileColorMaterials;
    std::vector<Ref<Renderer>> dynamicRenderers;
};

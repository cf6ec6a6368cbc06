#pragma once

#include "board/tiles/TileDestroyEffect.h"

/// The burst of a breaking layer of snow, with a picture of the snow that swells and fades.
class SnowDestroyEffect : public TileDestroyEffect {
public:
    static void Describe(TypeBuilder<SnowDestroyEffect>& type);

    void ShowLayer(const AssetRef<Material>& material);
    void HideRenderer();

private:
    Ref<Renderer> cachedModelRenderer;
};

#pragma once

#include "board/tiles/TileColorType.h"
#include "engine/render/Renderer.h"

/// Gives an ice effect the materials that go with the colour of the tile it has caught.
class FreezeEffectMaterialPicker : public Component {
public:
    struct FreezeColor {
        static void Describe(TypeBuilder<FreezeColor>& type);

        /// As `TileColorType` spells it.
        std::string name;
        AssetRef<Material> normalMat;
        AssetRef<Material> cutoffMat;
    };

    static void Describe(TypeBuilder<FreezeEffectMaterialPicker>& type);

    /// A colour that is not listed changes nothing.
    void AssignMaterialsForColor(TileColorType colorType);

private:
    Ref<Renderer> normalModel;
    Ref<Renderer> cutoffModel;
    std::vector<FreezeColor> freezeEffectMaterials;
};

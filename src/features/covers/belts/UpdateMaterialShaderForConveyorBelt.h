#pragma once

#include "board/tiles/NormalTile.h"

/// Makes the tile beside it heed the belts' masks, from the first time that it is on a belt.
class UpdateMaterialShaderForConveyorBelt : public Component {
public:
    /// Hides what lies under a mask, so the tile still shows once it has left the belt.
    static constexpr const char* beltShader = "Custom/Sprites/Stencil Draw In Mask With Texture";

    static void Describe(TypeBuilder<UpdateMaterialShaderForConveyorBelt>& type);

    /// Stops following the tile.
    void Destroy();

private:
    void OnWake() override;
    void UpdateShaders();

    std::string materialShaderName = beltShader;
    Ref<NormalTile> tile;
    Ref<SceneObject> tileModelTransform;
};

#pragma once

#include "core/visual/camera/ImageEffectGameFade.h"

/// A sweeping fade in which the picture shrinks into a grid of shapes, one of which lies on the marker object.
class ImageEffectGameSDFFade : public ImageEffectGameFade {
public:
    static void Describe(TypeBuilder<ImageEffectGameSDFFade>& type);

    void OnEnable() override;

protected:
    void ResetMaterialValues() override;

private:
    void FitToShape();

    std::string shapeTextureName = "_SDFTex";
    Ref<SceneObject> shape;  ///< Its position and scale mark one cell of the grid.
    Vec2 defaultShapeScale{1};
    Vec2 defaultShapeOffset{0};
};

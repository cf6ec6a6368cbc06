/*
 * Adds a repeating shape texture to the sweeping fade and fits it so that one repeat covers the
 * marker object. The base's OnEnable runs first, since it resets the material to the default scale
 * and offset and would undo an earlier fit. The marker is hidden once it has been measured.
 */
#include "core/visual/camera/ImageEffectGameSDFFade.h"

#include "engine/Engine.h"

REGISTER_TYPE(ImageEffectGameSDFFade, ImageEffectGameFade);

void ImageEffectGameSDFFade::Describe(TypeBuilder<ImageEffectGameSDFFade>& type) {
    type.Field("shapeTextureName", &ImageEffectGameSDFFade::shapeTextureName)
        .Field("shape", &ImageEffectGameSDFFade::shape)
        .Field("defaultShapeScale", &ImageEffectGameSDFFade::defaultShapeScale)
        .Field("defaultShapeOffset", &ImageEffectGameSDFFade::defaultShapeOffset);
}

void ImageEffectGameSDFFade::OnEnable() {
    ImageEffectGameFade::OnEnable();
    // The base disables the component when the material or the camera is missing, so FitToShape
    // can use both without checking.
    if (!IsEnabled() || !shape) return;
    FitToShape();
    shape->SetActive(false);
}

void ImageEffectGameSDFFade::ResetMaterialValues() {
    ImageEffectGameFade::ResetMaterialValues();
    if (!material) return;
    material->SetTextureScale(shapeTextureName, defaultShapeScale);
    material->SetTextureOffset(shapeTextureName, defaultShapeOffset);
}

void ImageEffectGameSDFFade::FitToShape() {
    const Vec3 halfSize(Vec2(shape->WorldScale()) / 2.0f, 0);
    const Vec2 low = camera->WorldToScreen(shape->Position() - halfSize);
    const Vec2 high = camera->WorldToScreen(shape->Position() + halfSize);
    // A marker with no width or height on the screen would divide by zero below, so the default
    // scale and offset stay.
    if (low.x == high.x || low.y == high.y) return;

    const Vec2 pixels = camera->PixelRect().Size();
    const Vec2 cells = pixels / (high - low);
    // On a screen 1000 pixels wide, a marker from 300 to 500 gives 5 cells and a rest of 0.3 mod
    // 0.2 = 0.1, so the offset is -0.5. At the marker's left edge the shape is then read at 0.3 *
    // 5 - 0.5 = 1, the start of a repeat.
    const Vec2 rest(std::fmod(low.x / pixels.x, 1 / cells.x), std::fmod(low.y / pixels.y, 1 / cells.y));
    material->SetTextureScale(shapeTextureName, cells);
    material->SetTextureOffset(shapeTextureName, -cells * rest);
}

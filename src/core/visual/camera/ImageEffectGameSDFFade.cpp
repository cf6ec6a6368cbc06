#include "core/visual/camera/ImageEffectGameSDFFade.h"

#include "engine/Engine.h"

REGISTER_TYPE(ImageEffectGameSDFFade, ImageEffectGameFade);

namespace {

const RegisterShader shapes({.name = "ShapeFade",
                             .blend = BlendMode::Alpha,
                             .passes = {R"(
uniform sampler2D _AlphaTex;
uniform vec4 _AlphaTex_ST;
uniform sampler2D _SDFTex;
uniform vec4 _SDFTex_ST;
const float rim = 0.04;
void main() {
    float kept = texture(_AlphaTex, uv * _AlphaTex_ST.xy + _AlphaTex_ST.zw).r;
    float depth = textureLod(_SDFTex, fract(uv * _SDFTex_ST.xy + _SDFTex_ST.zw), 0.0).r;
    float edge = mix(1.0 + 2.0 * rim, -2.0 * rim, kept);
    result = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0) * smoothstep(edge - rim, edge + rim, depth);
})"},
                             .isMadeAhead = true});

}  // namespace

void ImageEffectGameSDFFade::Describe(TypeBuilder<ImageEffectGameSDFFade>& type) {
    type.Field("shapeTextureName", &ImageEffectGameSDFFade::shapeTextureName)
        .Field("shape", &ImageEffectGameSDFFade::shape)
        .Field("defaultShapeScale", &ImageEffectGameSDFFade::defaultShapeScale)
        .Field("defaultShapeOffset", &ImageEffectGameSDFFade::defaultShapeOffset);
}

void ImageEffectGameSDFFade::OnEnable() {
    ImageEffectGameFade::OnEnable();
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
    if (low.x == high.x || low.y == high.y) return;

    const Vec2 pixels = camera->PixelRect().Size();
    const Vec2 cells = pixels / (high - low);
    const Vec2 rest(std::fmod(low.x / pixels.x, 1 / cells.x), std::fmod(low.y / pixels.y, 1 / cells.y));
    material->SetTextureScale(shapeTextureName, cells);
    material->SetTextureOffset(shapeTextureName, -cells * rest);
}

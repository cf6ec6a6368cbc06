#include "core/visual/camera/ImageEffectGameFade.h"

#include "engine/Engine.h"

REGISTER_TYPE(ImageEffectGameFade, ImageEffectFadeBase);

namespace {

const RegisterShader sweep({.name = "SweepFade",
                            .blend = BlendMode::Alpha,
                            .passes = {R"(
uniform sampler2D _AlphaTex;
uniform vec4 _AlphaTex_ST;
void main() {
    float kept = texture(_AlphaTex, uv * _AlphaTex_ST.xy + _AlphaTex_ST.zw).r;
    result = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0) * smoothstep(0.02, 0.98, kept);
})"},
                            .isMadeAhead = true});

Vec2 VectorOf(ImageEffectGameFade::Direction direction) {
    using enum ImageEffectGameFade::Direction;
    switch (direction) {
        case Left: return Axis::left;
        case Right: return Axis::right;
        case Up: return Axis::up;
        case Down: break;
    }
    return Axis::down;
}

}  // namespace

void ImageEffectGameFade::Describe(TypeBuilder<ImageEffectGameFade>& type) {
    type.Field("direction", &ImageEffectGameFade::direction)
        .Field("textureName", &ImageEffectGameFade::textureName)
        .Field("defaultFadeOffset", &ImageEffectGameFade::defaultFadeOffset);
}

void ImageEffectGameFade::OnEnable() {
    beginFadeOffset = VectorOf(direction);
    endFadeOffset = -beginFadeOffset;
    ImageEffectFadeBase::OnEnable();
}

void ImageEffectGameFade::SetMaterialFadeValue(const std::string&, float fade) {
    if (material) material->SetTextureOffset(textureName, Lerp(beginFadeOffset, endFadeOffset, fade));
}

void ImageEffectGameFade::ResetMaterialValues() {
    if (material) material->SetTextureOffset(textureName, defaultFadeOffset);
}

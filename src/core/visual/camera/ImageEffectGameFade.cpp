#include "core/visual/camera/ImageEffectGameFade.h"

#include "engine/Engine.h"

REGISTER_TYPE(ImageEffectGameFade, ImageEffectFadeBase);

namespace {

// The sweep and the shaped fade are one program, told apart by `_Shaped`: both are drawn only as a scene starts and
// ends, and each program holds about a megabyte of the driver's all through the scene. The sweep binds the shape's
// picture too, so that both draw with the same compiled variant.
const RegisterShader fades({.name = "SceneFade",
                            .blend = BlendMode::Alpha,
                            .passes = {R"(
uniform sampler2D _AlphaTex;
uniform vec4 _AlphaTex_ST;
uniform sampler2D _SDFTex;
uniform vec4 _SDFTex_ST;
uniform float _Shaped;
const float rim = 0.04;
void main() {
    float kept = texture(_AlphaTex, uv * _AlphaTex_ST.xy + _AlphaTex_ST.zw).r;
    float shown;
    if (_Shaped > 0.5) {
        float depth = textureLod(_SDFTex, fract(uv * _SDFTex_ST.xy + _SDFTex_ST.zw), 0.0).r;
        float edge = mix(1.0 + 2.0 * rim, -2.0 * rim, kept);
        shown = smoothstep(edge - rim, edge + rim, depth);
    } else {
        shown = smoothstep(0.02, 0.98, kept);
    }
    result = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0) * shown;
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

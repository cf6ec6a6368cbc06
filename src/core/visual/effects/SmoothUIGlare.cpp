/*
 * Draws a moving streak of light over an image through a material of its own. Enabling takes the
 * base time and calls Rebuild, which runs the image's two corners through ModifyMesh and copies
 * the packed normal and tangent into the shader's vectors. The shader then moves the streak by
 * itself from the time, so nothing has to run each frame. Disabling swaps in the disabled
 * material.
 */
#include "core/visual/effects/SmoothUIGlare.h"

#include "engine/Engine.h"

namespace SmoothUI {

REGISTER_TYPE(SmoothUIEffect, Component);
REGISTER_TYPE(SmoothUIGlare, SmoothUIEffect);

namespace {

// In each 3 second period the streak's middle runs from -0.5 to 4.5 image widths. At position 0 it
// enters at 0.3 seconds, leaves at 0.9 and stays out of sight until the next period. The mask
// follows the picture's alpha at 0 and its brightness at 1.
const RegisterShader glare({.name = "Glare", .passes = {R"(
uniform vec4 _GlareColor;
uniform vec4 _Glare;  // strength, start time, self mask, position
uniform float _Time;
const float period = 3.0;
void main() {
    vec4 picture = texture(_MainTex, uv) * color;
    float middle = fract((_Time - _Glare.y) / period) * 5.0 - 0.5 + _Glare.w;
    float streak = 1.0 - smoothstep(0.0, 0.18, abs(uv.x - 0.4 * (uv.y - 0.5) - middle));
    float mask = mix(picture.a, dot(picture.rgb, vec3(0.33)), _Glare.z);
    result = picture + vec4(_GlareColor.rgb * (streak * mask * _Glare.x), 0.0);
})"}});

}  // namespace

// The whole box must be measured before any vertex is changed, since each one is placed relative
// to it.
void SmoothUIEffect::ModifyMesh(std::span<UIVertex> vertices) const {
    if (!IsActiveAndEnabled() || vertices.empty()) return;
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const UIVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    for (UIVertex& vertex : vertices) ModifyVertex(vertex, min, max, max - min);
}

void SmoothUIEffect::ModifyVertex(UIVertex& vertex, Vec2 min, Vec2 max, Vec2) const {
    vertex.uv1 = {InverseLerp(min.x, max.x, vertex.position.x), InverseLerp(min.y, max.y, vertex.position.y)};
}

void SmoothUIGlare::Describe(TypeBuilder<SmoothUIGlare>& type) {
    type.Field("glareColor", &SmoothUIGlare::glareColor)
        .Field("glareMultiplier", &SmoothUIGlare::glareMultiplier)
        .Field("timeOffset", &SmoothUIGlare::timeOffset)
        .Field("timeCycleResetsOnEnable", &SmoothUIGlare::timeCycleResetsOnEnable)
        .Field("selfMaskAmount", &SmoothUIGlare::selfMaskAmount)
        .Field("glarePosition", &SmoothUIGlare::glarePosition)
        .Field("material", &SmoothUIGlare::material)
        .Field("disabledMaterial", &SmoothUIGlare::disabledMaterial);
}

Ref<Image> SmoothUIGlare::GetGraphic() {
    if (!graphic) graphic = GetComponent<Image>();
    return graphic;
}

// Remembers the image's first material, so later calls return that one and not the copy Rebuild
// puts on the image.
AssetRef<Material> SmoothUIGlare::GetMaterial() {
    if (!material && GetGraphic()) material = graphic->material;
    return material;
}

void SmoothUIGlare::OnEnable() {
    // Has to precede Rebuild, which packs baseTime into the material.
    if (timeCycleResetsOnEnable) baseTime = static_cast<float>(Time::Unscaled());
    if (GetGraphic() && GetMaterial()) Rebuild();
}

void SmoothUIGlare::OnDisable() {
    if (GetMaterial() && GetGraphic()) graphic->material = disabledMaterial;
}

void SmoothUIGlare::ModifyVertex(UIVertex& vertex, Vec2 min, Vec2 max, Vec2 size) const {
    SmoothUIEffect::ModifyVertex(vertex, min, max, size);
    vertex.normal = {glareColor.r, glareColor.g, glareColor.b};
    // The order must match the components of _Glare in the shader.
    vertex.tangent = {glareMultiplier, baseTime + timeOffset, selfMaskAmount, glarePosition};
}

/// The packed values are alike at every corner, so they reach the shader through a copy of the material.
void SmoothUIGlare::Rebuild() {
    std::array corners{UIVertex{graphic->GetRect().Min()}, UIVertex{graphic->GetRect().Max()}};
    ModifyMesh(corners);
    // Writing to a copy leaves the original untouched for other images that use it.
    graphic->material = material->Copy();
    graphic->material->SetVector("_GlareColor", {corners[0].normal, 1});
    graphic->material->SetVector("_Glare", corners[0].tangent);
}

}  // namespace SmoothUI

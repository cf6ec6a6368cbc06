/*
 * Builds a glow from the camera's picture and blends it back over that picture. Enabling finds the
 * shader and the camera, switches on the keyword of the blend mode and makes the material that the
 * passes share. For each picture, Rework has Blurred shrink and blur a copy, then composites it
 * with the source, or shows the copy alone in debug. Without the shader or the camera the picture
 * passes through unchanged.
 */
#include "core/visual/effects/AlphaGlow.h"

#include "engine/Engine.h"

REGISTER_TYPE(AlphaGlow, ImageEffect);

namespace {

constexpr const char* shaderName = "Hidden/MobileGlow";
constexpr std::array keywords{"BLEND_ADDITIVE", "BLEND_MULTIPLY", "BLEND_SCREEN"};  // in the order of the blend modes

// These values index the shader's list of passes, so both must keep the same order.
enum Pass { blurAcross, blurUpwards, shrink, composite };

// One direction of a five-tap blur; running it across and then upwards gives a two-dimensional
// blur. The weights add up to 1 (0.375 + 2 * 0.25 + 2 * 0.0625), so overall brightness is kept.
std::string BlurPass(std::string_view direction) {
    return fmt::format("const vec2 direction = vec2({});", direction) + R"(
uniform vec4 _MainTex_TexelSize;
uniform float _BlurSize;
void main() {
    vec2 stride = direction * _MainTex_TexelSize.xy * _BlurSize;
    result = texture(_MainTex, uv) * 0.375
        + (texture(_MainTex, uv - stride) + texture(_MainTex, uv + stride)) * 0.25
        + (texture(_MainTex, uv - 2.0 * stride) + texture(_MainTex, uv + 2.0 * stride)) * 0.0625;
})";
}

// Multiplying by alpha keeps transparent parts from adding to the glow.
constexpr const char* shrinkPass = R"(
void main() {
    vec4 picture = texture(_MainTex, uv);
    result = vec4(picture.rgb * picture.a, 1.0);
})";

constexpr const char* compositePass = R"(
uniform sampler2D _GlowTex;
uniform float _GlowStrength;
void main() {
    vec4 picture = texture(_MainTex, uv);
    vec3 glow = texture(_GlowTex, uv).rgb * _GlowStrength;
#if defined(BLEND_MULTIPLY)
    result = vec4(picture.rgb * glow, picture.a);
#elif defined(BLEND_SCREEN)
    result = vec4(1.0 - (1.0 - picture.rgb) * (1.0 - glow), picture.a);
#else
    result = vec4(picture.rgb + glow, picture.a);
#endif
})";

const RegisterShader glow({.name = shaderName,
                           .blend = BlendMode::Opaque,
                           .passes = {BlurPass("1.0, 0.0"), BlurPass("0.0, 1.0"), shrinkPass, compositePass}});

}  // namespace

void AlphaGlow::Describe(TypeBuilder<AlphaGlow>& type) {
    type.Field("blendMode", &AlphaGlow::blendMode)
        .Field("downsample", &AlphaGlow::downsample)
        .Field("glowSize", &AlphaGlow::glowSize)
        .Field("glowStrength", &AlphaGlow::glowStrength)
        .Field("blurIterations", &AlphaGlow::blurIterations)
        .Field("debug", &AlphaGlow::debug);
}

AssetRef<Material> AlphaGlow::CreateMaterial() const {
    return compositeMaterial ? compositeMaterial : Material::Create(shaderName);
}

// The old keyword must go first: the composite pass tests them in a fixed order, so a leftover
// BLEND_MULTIPLY would win over BLEND_SCREEN.
void AlphaGlow::SwitchBlendMode() const {
    DisableKeywords();
    Shader::SetKeyword(keywords.at(static_cast<std::size_t>(blendMode)), true);
}

void AlphaGlow::DisableKeywords() {
    for (const char* keyword : keywords) Shader::SetKeyword(keyword, false);
}

void AlphaGlow::OnEnable() {
    compBlurShader = Shader::Find(shaderName);
    mainCamera = GetComponent<Camera>();
    SwitchBlendMode();
    compositeMaterial = CreateMaterial();
}

void AlphaGlow::OnStart() {
    if (CheckSources()) return;
    Log::Info("Image effect is not supported on this platform. Do you have vantle Pro?");
    SetEnabled(false);
}

void AlphaGlow::OnDisable() {
    compositeMaterial = nullptr;
    DisableKeywords();
}

void AlphaGlow::Rework(Compositor& compositor, const TextureRef& source, const TextureRef& destination) {
    if (!CheckSources()) return compositor.Copy(source, destination);
    const TextureRef glowTex = Blurred(compositor, source);
    if (debug) return compositor.Copy(glowTex, destination);

    compositeMaterial->SetTexture("_GlowTex", glowTex);
    compositeMaterial->SetFloat("_GlowStrength", glowStrength);
    compositor.Copy(source, destination, *compositeMaterial, composite);
    // Keeps the material from holding on to the temporary glow texture after the frame.
    compositeMaterial->SetTexture("_GlowTex", AssetRef<Sprite>());
}

TextureRef AlphaGlow::Blurred(Compositor& compositor, const TextureRef& source) const {
    // A downsample of 1 gives a divisor of 2 and one of 3 gives 8; negative values count as 0,
    // which is full size.
    const int divisor = 1 << Clamp(downsample, 0, 16);
    // Every pass draws into a new temporary, so none reads the texture it is writing.
    const auto through = [&](const TextureRef& picture, Pass pass) {
        TextureRef reworked = compositor.Temporary(source->Width() / divisor, source->Height() / divisor);
        compositor.Copy(picture, reworked, *compositeMaterial, pass);
        return reworked;
    };
    TextureRef blurred = through(source, shrink);
    for (int i = 0; i < blurIterations; ++i) {
        // glowSize is scaled down with the picture, and each round reaches one reduced texel
        // further: a size of 1 at divisor 2 gives 0.5, then 1.5.
        compositeMaterial->SetFloat("_BlurSize", glowSize / static_cast<float>(divisor) + static_cast<float>(i));
        blurred = through(through(blurred, blurAcross), blurUpwards);
    }
    return blurred;
}

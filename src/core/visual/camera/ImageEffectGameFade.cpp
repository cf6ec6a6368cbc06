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

// The shader shows the layer whole where the ramp reads 0.98 or more, and nothing where it reads 0.02 or less, in
// both its forms; a step of the ramp counts only with a little to spare.
constexpr int wholeFrom = 251;
constexpr int goneUpTo = 4;
// Pixels given up on each side of where the sums say the ramp's reading changes, for the driver's own rounding.
constexpr int sparePixels = 2;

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

const std::vector<ImageEffectGameFade::Step>& ImageEffectGameFade::StepsOf(const TextureRef& ramp) {
    if (stepsRamp.lock() == ramp) return steps;
    stepsRamp = ramp;
    const Bitmap pixels = ramp->Pixels();
    const bool isAcross = VectorOf(direction).x != 0;
    const int length = isAcross ? pixels.Width() : pixels.Height();
    const int breadth = isAcross ? pixels.Height() : pixels.Width();
    steps.assign(static_cast<size_t>(length), Step::Between);
    for (int i = 0; i < length; ++i) {
        int lowest = 255;
        int highest = 0;
        for (int j = 0; j < breadth; ++j) {
            const int red = isAcross ? pixels.Row(j)[i].r : pixels.Row(i)[j].r;
            lowest = std::min(lowest, red);
            highest = std::max(highest, red);
        }
        if (lowest >= wholeFrom) steps[i] = Step::Whole;
        if (highest <= goneUpTo) steps[i] = Step::Gone;
    }
    return steps;
}

// The ramp is read across the target as the shader reads it, between the two steps on either side of each pixel.
std::optional<Compositor::LayingParts> ImageEffectGameFade::PartsLaid(glm::ivec2 size) {
    const AssetRef<Sprite>& ramp = material->GetTexture(textureName);
    if (!ramp || !ramp->GetTexture()) return std::nullopt;
    const TextureRef& texture = ramp->GetTexture();
    const Vec2 scale = material->GetTextureScale(textureName);
    const Vec2 offset = material->GetTextureOffset(textureName);
    // Shrunk, it would be read through its smaller levels, which these steps do not tell.
    if (std::abs(scale.x) * static_cast<float>(texture->Width()) > static_cast<float>(size.x) ||
        std::abs(scale.y) * static_cast<float>(texture->Height()) > static_cast<float>(size.y)) {
        return std::nullopt;
    }
    const std::vector<Step>& along = StepsOf(texture);
    const int axis = VectorOf(direction).x != 0 ? 0 : 1;
    const int length = static_cast<int>(along.size());
    const int pixels = size[axis];
    if (length == 0 || pixels <= 0) return std::nullopt;

    std::vector<Step> read(static_cast<size_t>(pixels));
    for (int p = 0; p < pixels; ++p) {
        const float at = ((static_cast<float>(p) + 0.5f) / static_cast<float>(pixels) * scale[axis] + offset[axis]) *
                             static_cast<float>(length) -
                         0.5f;
        const int below = static_cast<int>(std::floor(at));
        const Step first = along[Clamp(below, 0, length - 1)];
        const Step second = along[Clamp(below + 1, 0, length - 1)];
        read[p] = first == second ? first : Step::Between;
    }
    const auto stepAt = [&](int p) {
        for (int q = std::max(p - sparePixels, 0); q <= std::min(p + sparePixels, pixels - 1); ++q) {
            if (read[q] != read[p]) return Step::Between;
        }
        return read[p];
    };

    Compositor::LayingParts parts;
    const auto add = [&](Step step, int from, int to) {
        const glm::ivec4 block =
            axis == 0 ? glm::ivec4(from, 0, to - from, size.y) : glm::ivec4(0, from, size.x, to - from);
        if (step == Step::Whole) parts.asItIs.push_back(block);
        if (step == Step::Between) parts.through.push_back(block);
    };
    int from = 0;
    Step last = stepAt(0);
    for (int p = 1; p < pixels; ++p) {
        const Step step = stepAt(p);
        if (step == last) continue;
        add(last, from, p);
        from = p;
        last = step;
    }
    add(last, from, pixels);
    return parts;
}

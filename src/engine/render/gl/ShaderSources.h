#pragma once

#include <string_view>

/// The GLSL of the built-in shaders. Light is worked out per vertex, since pixels are what a software driver pays for.
namespace Gl::ShaderSources {

constexpr std::string_view flatVertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inGlow;
layout(location = 4) in vec2 inEdge;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;
flat out vec4 glow;
flat out vec2 edge;

void main() {
    gl_Position = viewProjection * vec4(inPosition, 1.0);
    uv = inUv;
    color = inColor;
    glow = inGlow;
    edge = inEdge;
}
)";

/// What every fragment shader that follows flatVertex starts with.
constexpr std::string_view flatPrelude = R"(
uniform sampler2D _MainTex;
in vec2 uv;
in vec4 color;
out vec4 result;
)";

/// Serves pictures and glyphs alike, so that both go into one batch.
constexpr std::string_view flatFragment = R"(
flat in vec4 glow;  // light to add, and greyness
flat in vec2 edge;  // for a glyph: where its distance field is cut, and how sharply

void main() {
    bool isGlyph = edge.y > 0.0;
    vec4 texel = texture(_MainTex, uv, isGlyph ? -2.0 : -0.5);
    if (isGlyph) texel = vec4(clamp((texel.a - edge.x) * edge.y + 0.5, 0.0, 1.0));
    result = texel * color;
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), glow.a) + glow.rgb * result.a;
}
)";

/// Lays a picture of the target's size over it, pixel for pixel.
constexpr std::string_view layerFragment = R"(
void main() {
    result = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0) * color;
}
)";

/// The same for a batch of pictures with no glyph among them and no glow or greyness, for which it gives the same.
constexpr std::string_view pictureFragment = R"(
void main() {
    result = texture(_MainTex, uv, -0.5) * color;
}
)";

/// The same for a batch of pictures none of which is shown small enough to reach a smaller level, biased as above
/// (below half its size; for a turned picture, below three quarters). For them the smaller levels would never be read,
/// so this reads the picture's own level with a sampler of that level alone, which gives the same pixels by a path of
/// the software driver's that is much faster.
constexpr std::string_view unshrunkPictureFragment = R"(
void main() {
    result = texture(_MainTex, uv) * color;
}
)";

/// The same for a batch with no glow or greyness.
constexpr std::string_view unlitFragment = R"(
flat in vec2 edge;

void main() {
    bool isGlyph = edge.y > 0.0;
    vec4 texel = texture(_MainTex, uv, isGlyph ? -2.0 : -0.5);
    if (isGlyph) texel = vec4(clamp((texel.a - edge.x) * edge.y + 0.5, 0.0, 1.0));
    result = texel * color;
}
)";

/// Copies a picture whose solids were drawn without samples over a clear background. A pixel that they left uncovered
/// beside covered ones lies on a seam between meshes and takes their colour, and any other takes the background's,
/// which is the colour given. Two filtered samples, at the corners below left and above right, each average four
/// pixels, so that three samples in all see the four neighbours.
constexpr std::string_view seamFillingFragment = R"(
void main() {
    result = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    // Seams are few, so most pixels are done with one fetch.
    if (result.a < 1.0) {
        vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
        vec4 around = texture(_MainTex, (gl_FragCoord.xy - 0.5) * texel) + texture(_MainTex, (gl_FragCoord.xy + 0.5) * texel);
        vec4 fill = around.a > 0.0 ? around / around.a : color;
        result += (1.0 - result.a) * fill;
    }
}
)";

constexpr std::string_view cutOutFragment = R"(
void main() {
    result = texture(_MainTex, uv);
    if (result.a < 0.5) discard;
}
)";

constexpr std::string_view litVertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inNormal;  // w: how far the vertex shines by itself
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
uniform mat4 viewProjection;
uniform mat4 model;
uniform mat4 normalMatrix;
uniform vec4 tint;
uniform vec4 glow;
uniform vec4 uvTransform;
uniform vec4 towardsSun;
uniform vec4 sunColor;
uniform vec4 skyColor;
uniform vec4 groundColor;
uniform vec4 lampPlaces[4];  // w: 1 / range
uniform vec4 lampColors[4];
out vec2 uv;
out vec4 color;

void main() {
    vec4 position = model * vec4(inPosition, 1.0);
    vec3 normal = normalize(mat3(normalMatrix) * inNormal.xyz);
    vec3 light = mix(groundColor.rgb, skyColor.rgb, normal.y * 0.5 + 0.5);
    light += sunColor.rgb * max(dot(normal, towardsSun.xyz), 0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - position.xyz;
        float away = length(toLamp) + 0.001;
        float reach = max(1.0 - away * lampPlaces[i].w, 0.0);
        light += lampColors[i].rgb * reach * reach * max(0.35 + 0.65 * dot(normal, toLamp) / away, 0.0);
    }
    vec4 base = inColor * tint;
    color = vec4(base.rgb * mix(light, vec3(1.0), inNormal.w) + glow.rgb, 1.0) * base.a;
    uv = inUv * uvTransform.xy + uvTransform.zw;
    gl_Position = viewProjection * position;
}
)";

constexpr std::string_view litFragment = R"(
in vec4 color;
out vec4 result;

void main() {
    result = color;
}
)";

constexpr std::string_view litTexturedFragment = R"(
void main() {
    result = texture(_MainTex, uv) * color;
}
)";

}  // namespace Gl::ShaderSources

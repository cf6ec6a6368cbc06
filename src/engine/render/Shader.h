#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

enum class BlendMode { Alpha, Additive, Multiply, Opaque };

enum class MaskMode {
    None,
    Write,    ///< Is not seen, but marks where its picture lies.
    Inside,   ///< Shows only where a mask has marked, unless its camera sees no mask at all.
    Outside,  ///< Shows only where none has.
    Occlude,  ///< Is not seen, but hides whatever its camera has behind it.
};

constexpr bool IsUnseen(MaskMode mask) { return mask == MaskMode::Write || mask == MaskMode::Occlude; }

/// A way of drawing that materials choose by name.
///
/// Built in: "Sprite", "Additive", "Multiply", "Unlit/Texture", "Lit", "Mask", "InsideMask", "OutsideMask" and
/// "Occluder". More are added with `const RegisterShader fade({.name = "Fade", .passes = {glsl}});`.
struct Shader {
    /// Null when there is none of that name.
    static const Shader* Find(std::string_view name);

    /// Keywords are defined as macros in every pass.
    static void SetKeyword(const std::string& keyword, bool enabled);
    static const std::set<std::string>& Keywords();
    /// The passes of every shader that is made ahead, at addresses that do not change.
    static std::vector<std::string_view> PassesMadeAhead();

    std::string name;
    BlendMode blend = BlendMode::Alpha;
    MaskMode mask = MaskMode::None;
    /// Meshes are shaded by the scene's lights and hide one another by depth.
    bool lit = false;
    /// Fragment shaders in GLSL ES 3.00; none means the picture times the colour. Each is given `_MainTex`, `uv` and
    /// `color`, and writes `result`; colours are premultiplied by alpha. Any other float, vec4 or sampler2D uniform
    /// takes the material's property of its name. `vec4 NAME_ST` is a texture's scale and offset,
    /// `vec4 _MainTex_TexelSize` is (1 / width, 1 / height, width, height), and `float _Time` is unscaled seconds.
    std::vector<std::string> passes = {};
    /// Its programs are made in the first frames, with the renderer's own, rather than when it is first drawn with:
    /// for a shader of a common screen, since a program first made later has the driver build its compiler again.
    bool isMadeAhead = false;
};

/// Makes a shader known for as long as the program runs.
struct RegisterShader {
    explicit RegisterShader(Shader shader);
};

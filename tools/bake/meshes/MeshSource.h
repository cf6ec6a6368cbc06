#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/meshes/MeshPortrait.h"
#include "engine/types/TypeBuilder.h"

/// Colours by name; a value is "#RRGGBB" or another name.
using Palette = std::map<std::string, std::string>;

/// Copies of a shape, each moved and turned once more than the one before.
struct Repetition {
    static void Describe(TypeBuilder<Repetition>& type);

    int count = 1;
    Vec3 step{0};
    Quat turn = noRotation;
};

/// One line of a mesh source (docs/content.md): a solid, another mesh or a group, and where it goes.
struct ShapeSource {
    static void Describe(TypeBuilder<ShapeSource>& type);

    // Exactly one of these is given.
    std::optional<Vec3> box;
    std::optional<Vec3> sphere;
    std::optional<Vec2> cylinder;
    std::optional<Vec2> cone;
    std::optional<Vec2> torus;
    std::optional<Vec2> sheet;
    std::optional<std::vector<Vec2>> lathe;
    std::optional<std::vector<Vec2>> extrude;
    std::optional<std::vector<Vec3>> tube;
    std::optional<std::string> mesh;
    std::optional<std::vector<ShapeSource>> group;

    float bevel = 0.02f;
    float depth = 0.1f;
    Vec2 radius{0.03f};
    Vec2 cells{1};
    std::optional<int> sides;
    int smooth = 0;

    Vec3 at{0};
    Quat turn = noRotation;
    Vec3 scale{1};
    std::optional<Repetition> repeat;
    std::string mirror;

    std::optional<std::string> color;
    std::optional<std::string> topColor;
    Palette colors;
    std::optional<float> glow;
    std::optional<float> vary;
    std::optional<int> part;
};

/// A whole `*.mesh.json`.
struct MeshSource {
    static void Describe(TypeBuilder<MeshSource>& type);
    static MeshSource Parse(const std::string& text);

    Palette colors;
    std::vector<ShapeSource> shapes;
    /// How much its sides darken towards its foot.
    float footShade = 0.2f;
    /// When given, a picture of the mesh is baked under `pictureName`.
    std::optional<std::string> pictureName;
    PortraitPose pose;
};

/*
 * Bakes a mesh description into a packed mesh and, if it names a picture, a portrait drawn from
 * that same mesh. The lookup passed to MeshBuilder lets one mesh use others by name.
 */
#include "bake/meshes/MeshBuilder.h"
#include "bake/pictures/BakePicture.h"
#include "engine/render/Mesh.h"

namespace {

const std::string meshSuffix = ".mesh.json";
// Pictures of meshes are as fine as drawn ones: three pixels for two of the design.
constexpr float portraitDensity = 1.5f;

BakedAssets BakeMesh(const Source& source) {
    const auto findSource = [&](const std::string& name) {
        const std::vector<SourceFile> found = source.Others("/" + name + meshSuffix);
        if (found.empty()) throw std::runtime_error("there is no such mesh");
        return MeshSource::Parse(found.front().text);
    };
    const MeshSource parsed = MeshSource::Parse(source.text);
    const MeshData mesh = MeshBuilder(findSource).Build(parsed);

    BakedAssets assets{{std::string(Mesh::kind), source.name, mesh.Pack()}};
    if (parsed.pictureName) {
        // Checked before drawing, as the sample grid grows with the square of the size.
        if (parsed.pose.size < 8 || parsed.pose.size > 1024) throw std::runtime_error("pose: size must be 8 to 1024");
        const Sprite::Measures measures{.size = Vec2(parsed.pose.size / portraitDensity)};
        AddPicture(assets, *parsed.pictureName, measures, DrawPortrait(mesh, parsed.pose));
    }
    return assets;
}

// Must stay below meshSuffix: objects in one file are initialised from top to bottom, and this one
// reads it.
const RegisterStep meshes({.suffix = meshSuffix, .bake = BakeMesh});

}  // namespace

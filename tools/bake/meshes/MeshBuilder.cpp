/*
 * Flattens a tree of shapes into one list of vertices and triangles. Build walks the shapes
 * through AddAll, Add and AddOnce, which pass a copied Setting downwards, so that a shape's
 * transform and colours reach what is inside it but not its neighbours. AddSolid is where vertices
 * are made; it sorts the triangles by part. Build then joins the parts and darkens the foot, which
 * has to wait until the whole mesh is there to be measured.
 */
#include "bake/meshes/MeshBuilder.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "bake/SourceTree.h"
#include "bake/meshes/Shapes.h"

namespace {

// Limits both shapes within shapes and colour names that refer to other names.
constexpr int deepestNesting = 16;
constexpr size_t mostVertices = 200000;
constexpr float footShadeHeight = 0.4f;

void Expect(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

void Validate(const ShapeSource& shape) {
    const bool given[] = {shape.box.has_value(),   shape.sphere.has_value(),  shape.cylinder.has_value(),
                          shape.cone.has_value(),  shape.torus.has_value(),   shape.sheet.has_value(),
                          shape.lathe.has_value(), shape.extrude.has_value(), shape.tube.has_value(),
                          shape.mesh.has_value(),  shape.group.has_value()};
    Expect(std::ranges::count(given, true) == 1, "it must be exactly one solid, mesh or group");
    // An empty optional compares as less than any number, so a shape without sides passes both
    // tests.
    Expect(shape.sides.value_or(3) >= 3 && shape.sides <= 128, "sides must be from 3 to 128");
    Expect(shape.smooth >= 0 && shape.smooth <= 4, "smooth must be from 0 to 4");
    Expect(shape.part.value_or(0) >= 0 && shape.part < 16, "part must be from 0 to 15");
    // Clamping changes a value outside the range, so equality holds only when both numbers are
    // within it.
    Expect(shape.cells == glm::clamp(shape.cells, 1.0f, 128.0f), "cells must be from 1 to 128");
    Expect(shape.mirror.find_first_not_of("xyz") == std::string::npos, "mirror takes the letters x, y and z");
    // The product is 0 as soon as one factor is. Such a scale would flatten the shape and leave no
    // inverse for its normals.
    Expect(shape.scale.x * shape.scale.y * shape.scale.z != 0, "scale must not be 0");
}

template <class Point>
std::vector<Point> LineOf(const std::vector<Point>& points, int smooth, bool closed) {
    Expect(points.size() >= 2, "it needs at least two points");
    return Shapes::Smoothed(points, smooth, closed);
}

MeshData Cylinder(float radius, float height, float bevel, int sides) {
    // The cut is at most a quarter of the smaller measure, so that the bevels never meet. Radius
    // 1, height 2 and bevel 0.5 give a cut of 0.25 and the profile (0.75, -1), (1, -0.75), (1,
    // 0.75), (0.75, 1).
    const float cut = Clamp(bevel, 0.0f, std::abs(std::min(radius, height)) / 4);
    const float top = height / 2;
    return Shapes::Lathe({{radius - cut, -top}, {radius, cut - top}, {radius, top - cut}, {radius - cut, top}}, sides);
}

// Relies on Validate for exactly one kind being given, and on AddOnce for dealing with groups and
// meshes first. What remains at the end must be a tube.
MeshData SolidOf(const ShapeSource& shape) {
    const int sides = shape.sides.value_or(shape.tube ? 6 : 12);
    if (shape.box) return Shapes::Box(*shape.box, shape.bevel);
    if (shape.sphere) return Shapes::Ellipsoid(*shape.sphere, sides);
    if (shape.cylinder) return Cylinder(shape.cylinder->x, shape.cylinder->y, shape.bevel, sides);
    if (shape.cone) return Shapes::Lathe({{shape.cone->x, -shape.cone->y / 2}, {0, shape.cone->y / 2}}, sides);
    if (shape.torus) return Shapes::Torus(shape.torus->x, shape.torus->y, sides);
    if (shape.sheet) return Shapes::Sheet(*shape.sheet, RoundToInt(shape.cells.x), RoundToInt(shape.cells.y));
    if (shape.lathe) return Shapes::Lathe(LineOf(*shape.lathe, shape.smooth, false), sides);
    if (shape.extrude) return Shapes::Extrusion(LineOf(*shape.extrude, shape.smooth, true), shape.depth, shape.bevel);
    return Shapes::Tube(LineOf(*shape.tube, shape.smooth, false), shape.radius.x, shape.radius.y, sides);
}

// A shape is scaled, turned and put in its place; then repeated; then mirrored with all its repeats.
std::vector<Mat4> PlacementsOf(const ShapeSource& shape) {
    const Mat4 first = glm::scale(glm::translate(Mat4(1), shape.at) * glm::mat4_cast(shape.turn), shape.scale);
    const Repetition repeat = shape.repeat.value_or(Repetition{});
    Expect(repeat.count >= 1 && repeat.count <= 1000, "count must be from 1 to 1000");
    std::vector<Mat4> placements;
    Quat turned = noRotation;
    // The turn builds up from copy to copy and is applied after the shape's own place, so it
    // swings the copies around the origin. A shape at (1, 0, 0) with four copies and a quarter
    // turn about y forms a ring.
    for (int i = 0; i < repeat.count; ++i, turned = repeat.turn * turned) {
        placements.push_back(glm::translate(Mat4(1), repeat.step * static_cast<float>(i)) * glm::mat4_cast(turned) *
                             first);
    }
    for (const char axis : shape.mirror) {
        Vec3 flip(1);
        flip[axis - 'x'] = -1;
        // Walks over a copy, because the loop adds to the same vector. Each letter doubles the
        // number: 3 repeats with mirror "xz" make 12 placements.
        for (const Mat4& placement : std::vector(placements))
            placements.push_back(glm::scale(Mat4(1), flip) * placement);
    }
    return placements;
}

Color LookUp(const Palette& palette, const std::string& name) {
    std::string text = name;
    // Follows names until one is not in the palette, such as "roof" to "red" to a colour value.
    // The limit ends the loop when names refer to each other in a circle.
    for (int hops = 0; hops < deepestNesting && palette.contains(text); ++hops) text = palette.at(text);
    const std::optional<Color> color = Color::Parse(text);
    if (!color) throw std::runtime_error("\"" + name + "\" is not a colour");
    return *color;
}

Color Shaded(Color color, float factor) { return (color * factor).WithAlpha(color.a); }

}  // namespace

MeshData MeshBuilder::Build(const MeshSource& source) && {
    AddAll(source.shapes, {.palette = source.colors});
    for (size_t i = 0; i < parts.size(); ++i) {
        // Part 0 starts at 0 and is not listed. If it has 12 triangles, part 1 is listed as
        // starting at 36, since indices are counted, not triangles.
        if (i > 0) mesh.partStarts.push_back(static_cast<int>(mesh.triangles.size()));
        mesh.triangles.insert(mesh.triangles.end(), parts[i].begin(), parts[i].end());
    }
    Expect(!mesh.triangles.empty(), "it has no triangles");
    ShadeFoot(source.footShade);
    return std::move(mesh);
}

void MeshBuilder::AddAll(const std::vector<ShapeSource>& shapes, const Setting& outer) {
    for (size_t i = 0; i < shapes.size(); ++i) At(fmt::format("shape {}", i), [&] { Add(shapes[i], outer); });
}

void MeshBuilder::Add(const ShapeSource& shape, const Setting& outer) {
    Validate(shape);
    Setting setting = outer;
    // Counted in this shape's own copy, so only depth adds up, not the number of neighbours. This
    // is also what stops a mesh that uses itself.
    Expect(++setting.nesting <= deepestNesting, "the mesh contains itself");
    for (const auto& [name, value] : shape.colors) setting.palette[name] = value;
    setting.color = shape.color.value_or(outer.color);
    // A shape with a colour of its own drops the inherited top colour, which would otherwise tint
    // its upper end.
    if (shape.color || shape.topColor) setting.topColor = shape.topColor;
    setting.glow = shape.glow.value_or(outer.glow);
    setting.vary = shape.vary.value_or(outer.vary);
    setting.part = shape.part.value_or(outer.part);
    for (const Mat4& placement : PlacementsOf(shape)) {
        setting.transform = outer.transform * placement;
        AddOnce(shape, setting);
    }
}

void MeshBuilder::AddOnce(const ShapeSource& shape, const Setting& setting) {
    if (shape.group) return AddAll(*shape.group, setting);
    if (!shape.mesh) return AddSolid(SolidOf(shape), setting);

    At(*shape.mesh, [&] {
        const MeshSource source = findSource(*shape.mesh);
        // The user's colours win over the used mesh's own of the same name.
        Setting inner = setting;
        inner.palette.insert(source.colors.begin(), source.colors.end());
        AddAll(source.shapes, inner);
    });
}

void MeshBuilder::AddSolid(const MeshData& solid, const Setting& setting) {
    const int first = static_cast<int>(mesh.vertices.size());
    Expect(first + solid.vertices.size() <= mostVertices, "the mesh has too many vertices");
    // Drawn once for each solid, so that all its vertices share one shade, and even when vary is
    // 0, so that changing one shape's vary leaves the others' shades alone. The generator has its
    // default seed, which makes every bake come out the same. With vary 0.2, a chance of 0.75
    // gives a shade of 1.1.
    const float chance = static_cast<float>(variation()) / std::minstd_rand::max();
    const float shade = 1 + setting.vary * (2 * chance - 1);
    const Color bottom = Shaded(LookUp(setting.palette, setting.color), shade);
    const Color top = Shaded(LookUp(setting.palette, setting.topColor.value_or(setting.color)), shade);
    const Bounds box = BoundsOf(solid.vertices);
    // Keeps normals at right angles to the surface when the scale is uneven.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(setting.transform));

    for (size_t i = 0; i < solid.vertices.size(); ++i) {
        // Measured before the transform, so the colour gradient turns along with the shape. The
        // lower bound avoids dividing by 0 for a flat solid.
        const Vec3 share = (solid.vertices[i] - box.Min()) / glm::max(box.size, 1e-6f);
        mesh.vertices.emplace_back(setting.transform * Vec4(solid.vertices[i], 1));
        mesh.normals.push_back(Normalized(normalMatrix * solid.normals[i]));
        // A solid without height, such as one lying flat, has its second coordinate run along z
        // instead.
        mesh.uvs.emplace_back(share.x, box.size.y > 0 ? share.y : share.z);
        mesh.colors.push_back(Lerp(bottom, top, mesh.uvs.back().y));
        mesh.glows.push_back(setting.glow);
    }

    if (std::ssize(parts) <= setting.part) parts.resize(setting.part + 1);
    std::vector<int> triangles = solid.triangles;
    // Mirroring turns triangles inside out. Reversing the whole list reverses the corners of each
    // one: 0 1 2 3 4 5 becomes 5 4 3 2 1 0, still in threes.
    if (glm::determinant(normalMatrix) < 0) std::ranges::reverse(triangles);
    for (const int index : triangles) parts[setting.part].push_back(first + index);
}

// Stands in for the light that does not reach where a thing meets the ground.
void MeshBuilder::ShadeFoot(float amount) {
    const Bounds box = BoundsOf(mesh.vertices);
    const float reach = std::min(footShadeHeight, box.size.y);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const float nearness = 1 - InverseLerp(0, reach, mesh.vertices[i].y - box.Min().y);
        const float sideways = 1 - std::max(mesh.normals[i].y, 0.0f);
        // A wall vertex halfway up the reach, without glow and with amount 0.5, keeps 1 - 0.5 *
        // 0.5 = 0.75 of its colour. Surfaces that face straight up and those that glow fully keep
        // all of it.
        mesh.colors[i] = Shaded(mesh.colors[i], 1 - amount * nearness * sideways * (1 - mesh.glows[i]));
    }
}

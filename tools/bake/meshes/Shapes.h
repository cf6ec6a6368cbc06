#pragma once

#include <vector>

#include "engine/render/MeshData.h"

/// The solids that mesh sources are made of, each with positions, normals and triangles only.
namespace Shapes {

/// Centred on the origin, its edges rounded by `bevel`.
MeshData Box(Vec3 size, float bevel);

/// A profile of (radius, height) points turned about the y axis; open ends are capped.
MeshData Lathe(std::vector<Vec2> profile, int sides);

/// Centred on the origin.
MeshData Ellipsoid(Vec3 radii, int sides);

/// A ring lying flat around the y axis.
MeshData Torus(float radius, float thickness, int sides);

/// An outline in the xy plane, thickened to both sides along z.
MeshData Extrusion(std::vector<Vec2> outline, float depth, float bevel);

/// A round rod with rounded ends through `path`, tapering from one radius to the other.
MeshData Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides);

/// A flat sheet facing up, cut into cells so that lamps can light it unevenly.
MeshData Sheet(Vec2 size, int columns, int rows);

/// Cuts every corner of a line `times` times over; the ends of an open line stay where they are.
template <class Point>
std::vector<Point> Smoothed(std::vector<Point> line, int times, bool closed) {
    for (int pass = 0; pass < times; ++pass) {
        std::vector<Point> cut;
        const size_t segments = closed ? line.size() : line.size() - 1;
        for (size_t i = 0; i < segments; ++i) {
            const Point& from = line[i];
            const Point& to = line[(i + 1) % line.size()];
            cut.push_back(glm::mix(from, to, 0.25f));
            cut.push_back(glm::mix(from, to, 0.75f));
        }
        if (!closed) {
            cut.front() = line.front();
            cut.back() = line.back();
        }
        line = std::move(cut);
    }
    return line;
}

}  // namespace Shapes

/*
 * Builds the vertices, normals and triangles of each solid. Every solid goes through AddSkin,
 * which asks a callback for a grid of surface points and joins neighbouring rows; turned solids
 * first lay out a flat profile for Revolve, and Extrusion adds two triangulated faces to its skin.
 * AddTriangle takes the winding from the normals, so a wrong normal also turns triangles over. An
 * outline has to pass through MakeAnticlockwise before Outward or Triangulate sees it, as both
 * assume that direction.
 */
#include "bake/meshes/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Shapes {
namespace {

constexpr float creaseCosine = 0.64f;  // corners sharper than 50 degrees stay sharp

/// A point of a surface and the way that the surface faces there.
struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

/// The same for a flat line.
struct LinePoint {
    Vec2 position;
    Vec2 normal;
};

int AddPoint(MeshData& mesh, const SurfacePoint& point) {
    mesh.vertices.push_back(point.position);
    mesh.normals.push_back(point.normal);
    return static_cast<int>(mesh.vertices.size()) - 1;
}

// The winding follows the normals, so that no shape has to get it right; slivers are dropped.
void AddTriangle(MeshData& mesh, int a, int b, int c) {
    const Vec3 facing = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
    // The cross product is as long as twice the triangle's area, so quads that collapse, as where
    // a whole row shares one point, lose their empty triangles but keep their vertices.
    if (glm::length(facing) < 1e-8f) return;
    if (glm::dot(facing, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

// Joins rows of points into a skin; `closed` also joins the last column to the first.
template <class PointAt>
void AddSkin(MeshData& mesh, int rows, int columns, bool closed, PointAt pointAt) {
    const int first = static_cast<int>(mesh.vertices.size());
    for (int row = 0; row < rows; ++row) {
        // Each point is asked for once, row by row; Tube depends on this order, since its callback
        // carries a direction from ring to ring.
        for (int column = 0; column < columns; ++column) AddPoint(mesh, pointAt(row, column));
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < (closed ? columns : columns - 1); ++column) {
            const int here = first + row * columns + column;
            const int next = first + row * columns + (column + 1) % columns;
            AddTriangle(mesh, here, next, next + columns);
            AddTriangle(mesh, here, next + columns, here + columns);
        }
    }
}

Vec2 OnCircle(float angle) { return {std::cos(angle), std::sin(angle)}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Drops repeated neighbours, since an edge without length has no normal, then sums twice the
// signed area. The unit square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2 and stays as it
// is; listed backwards it gives -2 and is reversed.
void MakeAnticlockwise(std::vector<Vec2>& line) {
    line.erase(std::unique(line.begin(), line.end()), line.end());
    if (line.size() > 1 && line.front() == line.back()) line.pop_back();
    float area = 0;
    for (size_t i = 0; i < line.size(); ++i) area += Cross(line[i], line[(i + 1) % line.size()]);
    if (line.size() < 3 || area == 0) throw std::runtime_error("the outline encloses nothing");
    if (area < 0) std::ranges::reverse(line);
}

// The right-hand side of the edge, which is outside only on an anticlockwise line: a square's
// bottom edge, running along (1, 0), gets (0, -1).
Vec2 Outward(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

// The outward normals of the two edges that meet at a corner of a closed line.
std::pair<Vec2, Vec2> EdgeNormals(const std::vector<Vec2>& line, size_t corner) {
    const size_t count = line.size();
    return {Outward(line[(corner + count - 1) % count], line[corner]),
            Outward(line[corner], line[(corner + 1) % count])};
}

// One point for a gentle corner, two for a crease.
void AddCorner(std::vector<LinePoint>& points, Vec2 position, Vec2 before, Vec2 after) {
    // Both normals have length 1, so this is the cosine of the turn. A square corner gives 0 and
    // becomes two points in one place, each with its own edge's normal.
    if (glm::dot(before, after) >= creaseCosine) {
        points.push_back({position, glm::normalize(before + after)});
        return;
    }
    points.push_back({position, before});
    points.push_back({position, after});
}

MeshData Revolve(const std::vector<LinePoint>& profile, int sides) {
    MeshData mesh;
    AddSkin(mesh, static_cast<int>(profile.size()), sides, true, [&](int row, int column) {
        // The half step turns flats rather than corners to the axes: with 4 sides the first column
        // stands at 45 degrees.
        const Vec2 around = OnCircle(2 * pi * (column + 0.5f) / sides);
        const auto turned = [&](Vec2 flat) { return Vec3(flat.x * around.x, flat.y, flat.x * around.y); };
        return SurfacePoint{turned(profile[row].position), turned(profile[row].normal)};
    });
    return mesh;
}

// Corner b can be cut off when it does not bend inwards and no other remaining point lies in the
// triangle or on its border.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<int>& left, int a, int b, int c) {
    const auto isLeftOf = [&](int from, int to, int point) {
        return Cross(outline[to] - outline[from], outline[point] - outline[from]) >= 0;
    };
    return isLeftOf(a, b, c) && std::ranges::none_of(left, [&](int point) {
               const bool isCorner = point == a || point == b || point == c;
               return !isCorner && isLeftOf(a, b, point) && isLeftOf(b, c, point) && isLeftOf(c, a, point);
           });
}

// Cuts off one ear at a time: a square gives 0, 1, 2 and then 2, 3, 0. Rotating after each try
// moves the start along, and more misses in a row than there are corners left means that every
// start has failed.
std::vector<int> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    size_t misses = 0;
    while (left.size() > 3) {
        if (IsEar(outline, left, left[0], left[1], left[2])) {
            triangles.insert(triangles.end(), left.begin(), left.begin() + 3);
            left.erase(left.begin() + 1);
            misses = 0;
        } else if (++misses > left.size()) {
            throw std::runtime_error("the outline crosses itself");
        }
        std::rotate(left.begin(), left.begin() + 1, left.end());
    }
    triangles.insert(triangles.end(), left.begin(), left.end());
    return triangles;
}

// Moves both edges inwards by `distance`: at a square corner with normals (0, -1) and (1, 0), a
// distance of 0.1 shifts the point by (-0.1, 0.1). The floor of 0.5 keeps very sharp corners from
// shooting far inwards.
Vec2 Inset(Vec2 corner, Vec2 before, Vec2 after, float distance) {
    return corner - (before + after) * distance / std::max(1 + glm::dot(before, after), 0.5f);
}

}  // namespace

// A sphere of the bevel's radius whose eight octants are pulled apart to the corners.
MeshData Box(Vec3 size, float bevel) {
    // At most half the shortest side, or the rounded edges would overlap; the inner max keeps the
    // upper bound from falling below the lower one for a flat box.
    const float radius = Clamp(bevel, 0.001f, std::max(std::min({size.x, size.y, size.z}) / 2, 0.001f));
    const Vec3 core = glm::max(size / 2.0f - radius, Vec3(0));
    const int steps = radius > 0.12f ? 3 : (radius > 0.05f ? 2 : 1);
    const int perQuarter = steps + 1;
    // The angle where two quarters meet comes twice, once for each. With one step, indices 0 to 3
    // give 0, 90, 90 and 180 degrees; the two equal ones are pushed to different corners, and the
    // strip between them is a flat side.
    const auto angleAt = [&](int index) {
        const int quarter = index / perQuarter;
        return pi / 2 * static_cast<float>(index - quarter) / steps;
    };

    MeshData mesh;
    const int rows = 2 * perQuarter;
    const int columns = 4 * perQuarter;
    AddSkin(mesh, rows, columns, true, [&](int row, int column) {
        const Vec2 up = OnCircle(angleAt(row) - pi / 2);
        const Vec2 around = OnCircle(angleAt(column));
        const Vec3 normal(up.x * around.x, up.y, up.x * around.y);
        const int quarter = column / perQuarter;
        const Vec3 corner(quarter == 0 || quarter == 3 ? 1 : -1, row < perQuarter ? -1 : 1, quarter < 2 ? 1 : -1);
        return SurfacePoint{core * corner + normal * radius, normal};
    });
    // The skin has no lid. In its first and last rows the columns of a quarter share one point, so
    // stepping by `perQuarter` visits the four corners of the bottom and the top.
    for (const int pole : {0, (rows - 1) * columns}) {
        AddTriangle(mesh, pole, pole + perQuarter, pole + 2 * perQuarter);
        AddTriangle(mesh, pole, pole + 2 * perQuarter, pole + 3 * perQuarter);
    }
    return mesh;
}

// Needs at least one point. The points added on the axis make the caps: (1,0), (1,2) becomes
// (0,0), (1,0), (1,2), (0,2), a closed cylinder. An end already on the axis is merely repeated,
// and MakeAnticlockwise removes the repeat.
MeshData Lathe(std::vector<Vec2> profile, int sides) {
    profile.insert(profile.begin(), Vec2(0, profile.front().y));
    profile.emplace_back(0, profile.back().y);
    MakeAnticlockwise(profile);

    std::vector<LinePoint> points{{profile[0], Outward(profile[0], profile[1])}};
    for (size_t i = 1; i + 1 < profile.size(); ++i) {
        const auto [before, after] = EdgeNormals(profile, i);
        AddCorner(points, profile[i], before, after);
    }
    points.push_back({profile.back(), Outward(profile[profile.size() - 2], profile.back())});
    return Revolve(points, sides);
}

MeshData Ellipsoid(Vec3 radii, int sides) {
    const int steps = std::max(sides / 2, 2);
    std::vector<LinePoint> profile;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 point = OnCircle(pi * (static_cast<float>(i) / steps - 0.5f));
        profile.push_back({point, point});
    }
    if (std::min({radii.x, radii.y, radii.z}) <= 0) throw std::runtime_error("a radius must be above 0");
    MeshData mesh = Revolve(profile, sides);
    for (Vec3& vertex : mesh.vertices) vertex *= radii;
    // Normals are divided where positions are multiplied, so that they stay square to the
    // stretched surface; this is why the radii are checked first.
    for (Vec3& normal : mesh.normals) normal = glm::normalize(normal / radii);
    return mesh;
}

MeshData Torus(float radius, float thickness, int sides) {
    constexpr int ringSteps = 6;
    std::vector<LinePoint> profile;
    // The last point repeats the first, because Revolve closes its columns but not its rows.
    for (int i = 0; i <= ringSteps; ++i) {
        const Vec2 normal = OnCircle(2 * pi * i / ringSteps);
        profile.push_back({Vec2(radius, 0) + normal * thickness, normal});
    }
    return Revolve(profile, sides);
}

MeshData Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
    MakeAnticlockwise(outline);
    bevel = Clamp(bevel, 0.0f, std::max(depth / 2, 0.0f));
    std::vector<Vec2> face;
    std::vector<LinePoint> rim;
    std::vector<Vec2> faceAtRim;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [before, after] = EdgeNormals(outline, i);
        face.push_back(Inset(outline[i], before, after, bevel));
        AddCorner(rim, outline[i], before, after);
        // Keeps one face point for each rim point, so a crease, which added two, gets its face
        // point twice.
        faceAtRim.resize(rim.size(), face.back());
    }

    MeshData mesh;
    // The rows run from the back face over both rims to the front face: depth 0.1 and bevel 0.02
    // put them at z = -0.05, -0.03, 0.03 and 0.05. Normals turn from facing along z to facing
    // sideways across the bevel, which shades it as round.
    AddSkin(mesh, 4, static_cast<int>(rim.size()), true, [&](int row, int column) {
        const float side = row < 2 ? -1.0f : 1.0f;
        if (row == 0 || row == 3) return SurfacePoint{Vec3(faceAtRim[column], side * depth / 2), Vec3(0, 0, side)};
        return SurfacePoint{Vec3(rim[column].position, side * (depth / 2 - bevel)), Vec3(rim[column].normal, 0)};
    });
    // `face` holds one point for each corner of the outline, so these indices fit it on both
    // sides, and AddTriangle turns the winding for the back.
    const std::vector<int> corners = Triangulate(outline);
    for (const float side : {-1.0f, 1.0f}) {
        const int first = static_cast<int>(mesh.vertices.size());
        for (const Vec2& point : face) AddPoint(mesh, {Vec3(point, side * depth / 2), Vec3(0, 0, side)});
        for (size_t i = 0; i < corners.size(); i += 3) {
            AddTriangle(mesh, first + corners[i], first + corners[i + 1], first + corners[i + 2]);
        }
    }
    return mesh;
}

MeshData Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides) {
    if (std::ranges::adjacent_find(path) != path.end()) throw std::runtime_error("the path repeats a point");
    const int last = static_cast<int>(path.size()) - 1;
    Vec3 across(0.267f, 0.535f, 0.802f);  // any direction that a hand-written path is unlikely to follow

    MeshData mesh;
    // One ring for each path point and a tip before and after: 3 points make 5 rows. The path
    // needs at least two points, as the direction comes from neighbouring points and the taper
    // divides by `last`.
    AddSkin(mesh, last + 3, sides, true, [&](int row, int column) {
        const int index = Clamp(row - 1, 0, last);
        const Vec3 along = glm::normalize(path[std::min(index + 1, last)] - path[std::max(index - 1, 0)]);
        const float radius = glm::mix(startRadius, endRadius, static_cast<float>(index) / last);
        if (index != row - 1) {
            const Vec3 tip = row == 0 ? -along : along;
            return SurfacePoint{path[index] + tip * radius * 0.6f, tip};
        }
        // Carrying the previous ring's direction along keeps the tube from twisting.
        across = glm::normalize(across - along * glm::dot(across, along));
        const Vec2 around = OnCircle(2 * pi * column / sides);
        const Vec3 normal = across * around.x + glm::cross(along, across) * around.y;
        return SurfacePoint{path[index] + normal * radius, normal};
    });
    return mesh;
}

MeshData Sheet(Vec2 size, int columns, int rows) {
    MeshData mesh;
    // Cells need one more line of points than there are cells: 2 columns over a width of 4 put x
    // at -2, 0 and 2.
    AddSkin(mesh, rows + 1, columns + 1, false, [&](int row, int column) {
        const Vec2 point = (Vec2(column, row) / Vec2(columns, rows) - 0.5f) * size;
        return SurfacePoint{Vec3(point.x, 0, point.y), Vec3(0, 1, 0)};
    });
    return mesh;
}

}  // namespace Shapes

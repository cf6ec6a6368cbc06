#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// The geometry of a mesh; only `vertices` and `triangles` are needed, and the other lists may be empty.
struct MeshData {
    /// The baked form. Throws on damaged data.
    static MeshData Unpack(std::string_view bytes);
    std::string Pack() const;

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<float> glows;     ///< 0 is lit by the scene, 1 shines in its own colour.
    std::vector<int> triangles;   ///< Three vertex numbers each, clockwise as seen from outside.
    std::vector<int> partStarts;  ///< Where in `triangles` the second and each later material takes over.
};

Bounds BoundsOf(const std::vector<Vec3>& points);

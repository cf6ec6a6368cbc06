/*
 * Converts mesh geometry to and from its baked bytes, and measures the box around points. Unpack
 * and Pack must name the lists in the same order.
 */
#include "engine/render/MeshData.h"

#include "engine/render/BakedData.h"

MeshData MeshData::Unpack(std::string_view bytes) {
    MeshData mesh;
    ReadBaked(bytes, mesh.vertices, mesh.normals, mesh.uvs, mesh.colors, mesh.glows, mesh.triangles, mesh.partStarts);
    return mesh;
}

std::string MeshData::Pack() const { return WriteBaked(vertices, normals, uvs, colors, glows, triangles, partStarts); }

Bounds BoundsOf(const std::vector<Vec3>& points) {
    if (points.empty()) return {};
    // Starting from a real point keeps the origin out of the box.
    Vec3 low = points.front();
    Vec3 high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Bounds::FromCorners(low, high);
}

/*
 * Builds a strip of triangles along a path and turns it at each point to face the view. The path
 * is measured first, so that each point's share of the length can then choose its width, its
 * colour and its place along the picture.
 */
#include "engine/render/BandRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/SoftShapes.h"
#include "engine/render/View.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(BandRenderer, Renderer);

namespace {

// Each point has a vertex on the middle line too, which keeps the picture straight where the band tapers.
constexpr int segmentTriangles[] = {0, 1, 4, 0, 4, 3, 2, 1, 4, 2, 4, 5};

}  // namespace

void BandRenderer::Describe(TypeBuilder<BandRenderer>& type) {
    type.Field("width", &BandRenderer::width)
        .Field("widthAlong", &BandRenderer::widthAlong)
        .Field("colorAlong", &BandRenderer::colorAlong);
}

void BandRenderer::DrawBand(DrawList& list, std::span<const Vec3> path) const {
    const int last = static_cast<int>(path.size()) - 1;
    float length = 0;
    for (int i = 0; i < last; ++i) length += glm::distance(path[i], path[i + 1]);
    // Ends here for an empty path, a single point or points that all coincide, before anything is
    // divided by the length.
    if (length <= 0) return;

    std::vector<DrawList::Vertex> vertices;
    std::vector<int> indices;
    float travelled = 0;
    for (int i = 0; i <= last; ++i) {
        const Vec3& before = path[std::max(i - 1, 0)];
        travelled += glm::distance(before, path[i]);
        const float along = Clamp01(travelled / length);
        // Taken from the neighbours on both sides, so that the two segments meeting at a bend
        // share one edge.
        const Vec3 across = Normalized(glm::cross(list.GetView().forward, path[std::min(i + 1, last)] - before));
        const Vec3 half = across * (width / 2 * widthAlong.Evaluate(along, 1));
        const Color shade = color * colorAlong.Evaluate(along, Colors::white);
        for (const float side : {-1.0f, 0.0f, 1.0f})
            vertices.push_back({path[i] + half * side, {along, (side + 1) / 2}, shade});
        if (i == last) break;
        // Each point adds three vertices, so in segment 1 the triangle 0, 1, 4 becomes 3, 4, 7.
        for (const int step : segmentTriangles) indices.push_back(3 * i + step);
    }
    list.SetTransform(Mat4(1));
    list.SetMaterial(&MaterialAt(0));
    list.AddTriangles(MaterialAt(0).GetTexture() ? nullptr : &SoftShapes::Band(), vertices, indices);
}

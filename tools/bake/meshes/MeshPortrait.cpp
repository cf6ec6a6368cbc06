/*
 * A small software renderer for pictures of meshes. Pose turns, lights and scales the vertices
 * onto a grid of 4 by 4 samples for each pixel; Fill draws the triangles into it, keeping the
 * nearest surface at each sample; Resolve averages the samples into pixels. There is no
 * perspective: x and y are used as they are, and z serves only as depth, smaller being nearer.
 */
#include "bake/meshes/MeshPortrait.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace {

constexpr int samplesPerSide = 4;  // each way, for smooth edges
constexpr float filledShare = 0.92f;
constexpr float farAway = std::numeric_limits<float>::max();

/// A vertex on the sample grid, already lit.
struct Corner {
    Vec3 position;
    Vec3 color;
};

/// The nearest surface seen through one sample.
struct Sample {
    Vec3 color{};
    float depth = farAway;
};

// Works in the viewer's space, so the lamp stays at the upper left however the mesh is turned. The
// ambient part goes from the first colour for surfaces facing down to the second for those facing
// up.
Vec3 LightOn(Vec3 normal) {
    const Vec3 toLamp = glm::normalize(Vec3(-0.5f, 0.7f, -0.6f));
    const Vec3 ambient = glm::mix(Vec3(0.46f, 0.40f, 0.48f), Vec3(0.68f, 0.64f, 0.66f), normal.y * 0.5f + 0.5f);
    return ambient + Vec3(0.62f, 0.56f, 0.44f) * std::max(glm::dot(normal, toLamp), 0.0f);
}

std::vector<Corner> Pose(const MeshData& mesh, const PortraitPose& pose) {
    const Mat4 tilted = glm::rotate(Mat4(1), glm::radians(-pose.tilt), Vec3(1, 0, 0));
    // The matrix applies from right to left: the mesh turns about its own upright axis first and
    // is tilted afterwards.
    const glm::mat3 view(glm::rotate(tilted, glm::radians(pose.turn), Vec3(0, 1, 0)));
    std::vector<Corner> corners;
    Vec3 low(farAway);
    Vec3 high(-farAway);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Full glow replaces the light with 1, which leaves the vertex colour as it is.
        const Vec3 light = glm::mix(LightOn(view * mesh.normals[i]), Vec3(1), mesh.glows[i]);
        const Color& color = mesh.colors[i];
        corners.push_back({view * mesh.vertices[i], Vec3(color.r, color.g, color.b) * light});
        low = glm::min(low, corners.back().position);
        high = glm::max(high, corners.back().position);
    }
    const auto side = static_cast<float>(pose.size * samplesPerSide);
    // The longer of width and height takes 92 percent of the side. At size 256 that is about 942
    // of 1024 samples, with some 41 free on either side. Fill does not check its indices and
    // depends on this margin.
    const float scale = side * filledShare / std::max(high.x - low.x, high.y - low.y);
    for (Corner& corner : corners) corner.position = (corner.position - (low + high) / 2.0f) * scale + side / 2;
    return corners;
}

float SignedArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

void Fill(std::vector<Sample>& samples, int side, const Corner& a, const Corner& b, const Corner& c) {
    const float area = SignedArea(a.position, b.position, c.position);
    // Also drops triangles of no area, which would divide by 0 below.
    if (area >= 0) return;  // faces away
    const glm::ivec2 low(glm::min(a.position, glm::min(b.position, c.position)));
    const glm::ivec2 high(glm::max(a.position, glm::max(b.position, c.position)));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            // Each weight is the share of the area opposite its corner, and together they make 1.
            // Both areas are negative within the triangle, so the weights there are positive; a
            // negative one means that the point is outside.
            const Vec3 weights =
                Vec3(SignedArea(point, b.position, c.position), SignedArea(a.position, point, c.position),
                     SignedArea(a.position, b.position, point)) /
                area;
            const float depth = glm::dot(weights, Vec3(a.position.z, b.position.z, c.position.z));
            Sample& sample = samples[y * side + x];
            // At equal depth the surface drawn first stays.
            if (std::min({weights.x, weights.y, weights.z}) < 0 || depth >= sample.depth) continue;
            sample = {a.color * weights.x + b.color * weights.y + c.color * weights.z, depth};
        }
    }
}

Pixel Resolve(const std::vector<Sample>& samples, int side, int x, int y) {
    Vec3 sum(0);
    float covered = 0;
    for (int i = 0; i < samplesPerSide * samplesPerSide; ++i) {
        const Sample& sample =
            samples[(y * samplesPerSide + i / samplesPerSide) * side + x * samplesPerSide + i % samplesPerSide];
        // Samples that nothing covers are black and add nothing to the sum.
        sum += sample.color;
        covered += sample.depth < farAway ? 1 : 0;
    }
    // Averages over the covered samples only, so that edges do not darken. With 4 of 16 covered,
    // the colour is that of the surface and the opacity is 0.25.
    const Vec3 mean = sum / std::max(covered, 1.0f);
    return Pixel::From({mean.x, mean.y, mean.z, covered / (samplesPerSide * samplesPerSide)});
}

}  // namespace

Bitmap DrawPortrait(const MeshData& mesh, const PortraitPose& pose) {
    const std::vector<Corner> corners = Pose(mesh, pose);
    const int side = pose.size * samplesPerSide;
    std::vector<Sample> samples(static_cast<size_t>(side) * side);
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        Fill(samples, side, corners[mesh.triangles[i]], corners[mesh.triangles[i + 1]], corners[mesh.triangles[i + 2]]);
    }
    Bitmap picture(pose.size, pose.size);
    for (int y = 0; y < pose.size; ++y) {
        for (int x = 0; x < pose.size; ++x) picture.Set(x, y, Resolve(samples, side, x, y));
    }
    return picture;
}

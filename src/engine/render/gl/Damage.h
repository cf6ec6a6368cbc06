#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/View.h"

namespace Gl {

/// A hash of the values' bytes, so they must have no padding.
template <class... Values>
size_t Fingerprint(const Values&... values) {
    size_t hash = 0;
    const auto fold = [&](const auto& value) {
        const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
        hash = hash * 31 + std::hash<std::string_view>{}(bytes);
    };
    (fold(values), ...);
    return hash;
}

/// Blocks of pixels are (x, y, width, height).
inline bool IsEmpty(const glm::ivec4& block) { return block.z <= 0 || block.w <= 0; }
glm::ivec4 Overlap(const glm::ivec4& a, const glm::ivec4& b);
/// The least block that holds both; an empty one holds nothing.
glm::ivec4 Around(const glm::ivec4& a, const glm::ivec4& b);
/// Blocks that lie close are drawn as one, since each costs a pass over everything that it may show.
std::vector<glm::ivec4> Gather(std::span<const glm::ivec4> blocks);
/// The same for blocks that cost less to draw apart: two are joined only where that adds no more than so many pixels.
std::vector<glm::ivec4> Gather(std::span<const glm::ivec4> blocks, int64_t pixelsSpared);
/// The pixels of the view that a shape with these corners can touch.
glm::ivec4 BlockAround(std::span<const Vec3> corners, const Mat4& toClip, const glm::ivec4& viewPixels);

/// Finds where a picture differs from the frame before, by comparing what is drawn into the two.
class Damage {
public:
    /// `look` is a fingerprint of everything that decides the shape's pixels. `isOver` says that it is blended over
    /// what lies below as a picture is laid, so that it looks the same drawn into a clear layer or onto the picture.
    void Note(size_t look, const glm::ivec4& block, bool isOver = true) { shapes.push_back({look, block, isOver}); }
    /// For a shape whose pixels may change although it is drawn the same way.
    void NoteRestless(const glm::ivec4& block);

    /// What the shapes noted in this frame from `first` up to `last` are together.
    struct Part {
        size_t look = 0;
        glm::ivec4 block{};
        bool isOver = true;  ///< All of them are, and none is restless.
    };
    size_t NotedCount() const { return shapes.size(); }
    Part Noted(size_t first, size_t last) const;
    /// Takes back the notes of this frame from `first` up to `last`, for shapes that are drawn elsewhere.
    void Forget(size_t first, size_t last);

    /// Ends a frame's notes, and gives the blocks around all that came, went or changed, apart where that spares
    /// pixels. That is the whole view when `setting`, a fingerprint of what bears on every pixel, is not the last one.
    std::vector<glm::ivec4> Assess(size_t setting, const glm::ivec4& viewPixels);
    /// The same where a pass over what is drawn costs as much as drawing so many pixels more.
    std::vector<glm::ivec4> Assess(size_t setting, const glm::ivec4& viewPixels, int64_t pixelsPerPass);
    /// Blocks around all the shapes of the frame last assessed, apart where that spares pixels.
    std::vector<glm::ivec4> Shown() const;

private:
    struct Shape {
        size_t look = 0;
        glm::ivec4 block{};
        bool isOver = true;
    };

    std::vector<Shape> shapes;
    std::vector<Shape> lastShapes;
    size_t lastSetting = 0;
    size_t restlessCount = 0;
};

}  // namespace Gl

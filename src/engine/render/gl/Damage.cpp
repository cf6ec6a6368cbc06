#include "engine/render/gl/Damage.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace Gl {
namespace {

glm::ivec2 LowCorner(const glm::ivec4& block) { return {block.x, block.y}; }
glm::ivec2 HighCorner(const glm::ivec4& block) { return {block.x + block.z, block.y + block.w}; }
glm::ivec4 Between(glm::ivec2 low, glm::ivec2 high) { return {low, glm::max(high - low, 0)}; }

glm::ivec4 AroundBoth(const glm::ivec4& a, const glm::ivec4& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return Between(glm::min(LowCorner(a), LowCorner(b)), glm::max(HighCorner(a), HighCorner(b)));
}

int64_t AreaOf(const glm::ivec4& block) { return IsEmpty(block) ? 0 : int64_t{block.z} * block.w; }

// A pass over everything costs about as much as drawing this many pixels more, the laying of a picture much less;
// more blocks than this are drawn as one.
constexpr int64_t pixelsPerPass = 320 * 320;
constexpr int64_t pixelsPerLaying = 64 * 64;
constexpr size_t mostBlocks = 6;
// A laying is one draw of one quad, which costs a software driver about as much as a change of state; a block around
// a board's corner and an interface's opposite one, as more than six would give, costs most of the screen.
constexpr size_t mostLaidBlocks = 32;

bool AreWorthJoining(const glm::ivec4& a, const glm::ivec4& b, int64_t pixelsSpared, bool joinsOverlaps) {
    if (joinsOverlaps && !IsEmpty(Overlap(a, b))) return true;
    return AreaOf(AroundBoth(a, b)) <= AreaOf(a) + AreaOf(b) + pixelsSpared;
}

// Joining two blocks can make the joint one worth joining with a third.
void JoinWhereWorth(std::vector<glm::ivec4>& gathered, int64_t pixelsSpared, bool joinsOverlaps) {
    for (bool hasJoined = true; hasJoined;) {
        hasJoined = false;
        for (size_t i = 0; i < gathered.size(); ++i) {
            for (size_t j = i + 1; j < gathered.size(); ++j) {
                if (!AreWorthJoining(gathered[i], gathered[j], pixelsSpared, joinsOverlaps)) continue;
                gathered[i] = AroundBoth(gathered[i], gathered[j]);
                gathered.erase(gathered.begin() + static_cast<ptrdiff_t>(j));
                hasJoined = true;
                j = i;
            }
        }
    }
}

// Joins the two whose joint block adds the fewest pixels; the first such pair, so that the result is the same on
// every machine.
void JoinClosestPair(std::vector<glm::ivec4>& gathered) {
    size_t first = 0;
    size_t second = 1;
    int64_t leastAdded = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < gathered.size(); ++i) {
        for (size_t j = i + 1; j < gathered.size(); ++j) {
            const int64_t added =
                AreaOf(AroundBoth(gathered[i], gathered[j])) - AreaOf(gathered[i]) - AreaOf(gathered[j]);
            if (added < leastAdded) std::tie(first, second, leastAdded) = std::tuple(i, j, added);
        }
    }
    gathered[first] = AroundBoth(gathered[first], gathered[second]);
    gathered.erase(gathered.begin() + static_cast<ptrdiff_t>(second));
}

int64_t CostOf(std::span<const glm::ivec4> blocks, int64_t pixelsSpared) {
    int64_t pixels = 0;
    for (const glm::ivec4& block : blocks) pixels += AreaOf(block);
    return pixels + static_cast<int64_t>(blocks.size()) * pixelsSpared;
}

std::vector<glm::ivec4> GatherJoining(std::span<const glm::ivec4> blocks, int64_t pixelsSpared, bool joinsOverlaps,
                                      size_t most = mostBlocks) {
    std::vector<glm::ivec4> gathered;
    for (const glm::ivec4& block : blocks) {
        if (!IsEmpty(block)) gathered.push_back(block);
    }
    JoinWhereWorth(gathered, pixelsSpared, joinsOverlaps);
    if (gathered.size() <= most) return gathered;
    // Too many: the closest are joined until few enough are left, as a block around a board's three combinations and
    // what drifts at its edges is far smaller than one around all of them. One around all is kept where it costs less.
    glm::ivec4 all(0);
    for (const glm::ivec4& block : gathered) all = AroundBoth(all, block);
    while (gathered.size() > most) {
        JoinClosestPair(gathered);
        if (joinsOverlaps) JoinWhereWorth(gathered, pixelsSpared, joinsOverlaps);
    }
    if (CostOf(gathered, pixelsSpared) >= CostOf(std::span(&all, 1), pixelsSpared)) return {all};
    return gathered;
}

}  // namespace

std::vector<glm::ivec4> Gather(std::span<const glm::ivec4> blocks) {
    return GatherJoining(blocks, pixelsPerPass, false);
}

std::vector<glm::ivec4> Gather(std::span<const glm::ivec4> blocks, int64_t pixelsSpared) {
    return GatherJoining(blocks, pixelsSpared, false);
}

glm::ivec4 Around(const glm::ivec4& a, const glm::ivec4& b) { return AroundBoth(a, b); }

glm::ivec4 Overlap(const glm::ivec4& a, const glm::ivec4& b) {
    return Between(glm::max(LowCorner(a), LowCorner(b)), glm::min(HighCorner(a), HighCorner(b)));
}

glm::ivec4 BlockAround(std::span<const Vec3> corners, const Mat4& toClip, const glm::ivec4& viewPixels) {
    Vec2 low(1);
    Vec2 high(0);
    for (const Vec3& corner : corners) {
        const Vec4 clip = toClip * Vec4(corner, 1);
        const bool isAhead = clip.w > 0;
        if (!isAhead) return viewPixels;
        const Vec2 share = glm::clamp(Vec2(clip) / clip.w * 0.5f + 0.5f, 0.0f, 1.0f);
        low = glm::min(low, share);
        high = glm::max(high, share);
    }
    const Vec2 size(viewPixels.z, viewPixels.w);
    const glm::ivec2 origin = LowCorner(viewPixels);
    return Overlap(viewPixels, Between(origin + glm::ivec2(low * size) - 1, origin + glm::ivec2(high * size) + 2));
}

std::vector<glm::ivec4> Damage::Shown() const {
    std::vector<glm::ivec4> blocks;
    blocks.reserve(lastShapes.size());
    for (const Shape& shape : lastShapes) blocks.push_back(shape.block);
    // The triangles of one picture share their block, and most pictures lie inside bigger ones.
    std::ranges::sort(blocks, std::greater{}, AreaOf);
    std::vector<glm::ivec4> apart;
    for (const glm::ivec4& block : blocks) {
        if (std::ranges::none_of(apart, [&](const glm::ivec4& big) { return Overlap(big, block) == block; })) {
            apart.push_back(block);
        }
    }
    // A picture laid twice over the part of it in two blocks would show there twice.
    return GatherJoining(apart, pixelsPerLaying, true, mostLaidBlocks);
}

void Damage::NoteRestless(const glm::ivec4& block) { Note(Fingerprint(++restlessCount), block, false); }

Damage::Part Damage::Noted(size_t first, size_t last) const {
    Part part;
    for (size_t i = first; i < last; ++i) {
        part.look = part.look * 31 + shapes[i].look;
        part.block = AroundBoth(part.block, shapes[i].block);
        part.isOver = part.isOver && shapes[i].isOver;
    }
    return part;
}

void Damage::Forget(size_t first, size_t last) {
    shapes.erase(shapes.begin() + static_cast<ptrdiff_t>(first), shapes.begin() + static_cast<ptrdiff_t>(last));
}

std::vector<glm::ivec4> Damage::Assess(size_t setting, const glm::ivec4& viewPixels) {
    return Assess(setting, viewPixels, pixelsPerPass);
}

std::vector<glm::ivec4> Damage::Assess(size_t setting, const glm::ivec4& viewPixels, int64_t pixelsPerPass) {
    std::ranges::sort(shapes, {}, &Shape::look);
    std::vector<Shape> changed;
    std::ranges::set_symmetric_difference(shapes, lastShapes, std::back_inserter(changed), {}, &Shape::look,
                                          &Shape::look);
    lastShapes = std::exchange(shapes, {});
    if (std::exchange(lastSetting, setting) != setting) return {viewPixels};

    std::vector<glm::ivec4> blocks;
    blocks.reserve(changed.size());
    for (const Shape& shape : changed) blocks.push_back(shape.block);
    return Gather(blocks, pixelsPerPass);
}

}  // namespace Gl

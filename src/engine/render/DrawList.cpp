#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/gl/Device.h"

namespace {

constexpr int quadTriangles[] = {0, 1, 2, 0, 2, 3};
const Vec4 unmoved{1, 1, 0, 0};
// The driver estimates how far a triangle shrinks its picture from the steps in texels across one pixel to the right
// and one upwards, the longer of the two, and with the bias reads a smaller level only from two texels a pixel, one
// more for each doubling. A level is taken as sure only this far, as a share, from where it changes, which leaves
// room for the driver's rounding of the estimate.
constexpr float levelLeeway = 1.12f;
// Seen in perspective, how far a triangle shrinks its picture changes across it, and the driver estimates that for
// each block of two pixels by two. There a picture is read from its own level only if its least stretch is this
// much, or three quarters if it is turned, whose estimate is off by up to a square root of 2.
constexpr float leastUnturnedUnshrunkScale = 0.56f;
constexpr float leastUnshrunkScale = 0.75f;
// A glyph's field is read with a bias of two levels where a picture has half of one, which keeps its edge sharp: the
// driver reads a smaller level only from 2 to the power of 2.5 texels a pixel.
constexpr float mostUnshrunkPicture = 2 / levelLeeway;
constexpr float mostUnshrunkGlyph = 5.656854f / levelLeeway;

// Texels a pixel, as the driver estimates them where the mapping is the same all over a triangle.
float DrawListShrinkingOf(const glm::mat2& pixelSides, const glm::mat2& texelSides) {
    const glm::mat2 steps = texelSides * glm::inverse(pixelSides);
    return std::max(glm::length(steps[0]), glm::length(steps[1]));
}

// The part of a picture, in its own coordinates, that can show within a view: where the triangles lay it evenly on the
// screen, as all do but in perspective, what the view's corners fall on, a few pixels beyond them; else the whole.
Rect DrawListShownPartOf(std::span<const DrawList::Vertex> vertices, const Mat4& toClip, Vec2 viewPixels) {
    const Rect whole{0, 0, 1, 1};
    if (vertices.size() < 3) return whole;
    std::vector<Vec2> points;
    points.reserve(vertices.size());
    for (const DrawList::Vertex& vertex : vertices) {
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        if (clip.w <= 0) return whole;
        points.push_back(Vec2(clip) / clip.w);
    }
    const glm::mat2 across(points[1] - points[0], points[2] - points[0]);
    if (std::abs(glm::determinant(across)) < 1e-12f) return whole;
    const glm::mat2 toUv =
        glm::mat2(vertices[1].uv - vertices[0].uv, vertices[2].uv - vertices[0].uv) * glm::inverse(across);
    const auto uvAt = [&](Vec2 point) { return vertices[0].uv + toUv * (point - points[0]); };
    Vec2 low = vertices[0].uv;
    Vec2 high = vertices[0].uv;
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (glm::any(glm::greaterThan(glm::abs(uvAt(points[i]) - vertices[i].uv), Vec2(1e-3f)))) return whole;
        low = glm::min(low, vertices[i].uv);
        high = glm::max(high, vertices[i].uv);
    }
    constexpr float beyond = 4;
    const Vec2 corner = 1.0f + 2 * beyond / glm::max(viewPixels, 1.0f);
    Vec2 shownLow(std::numeric_limits<float>::max());
    Vec2 shownHigh(std::numeric_limits<float>::lowest());
    for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec2 uv = uvAt(side * corner);
        shownLow = glm::min(shownLow, uv);
        shownHigh = glm::max(shownHigh, uv);
    }
    low = glm::clamp(glm::max(low, shownLow), 0.0f, 1.0f);
    high = glm::clamp(glm::min(high, shownHigh), 0.0f, 1.0f);
    return glm::all(glm::lessThan(low, high)) ? Rect::FromCorners(low, high) : whole;
}

// The least stretch over all directions: the smaller singular value of the mapping from texels to pixels.
bool DrawListIsUnshrunkInPerspective(const glm::mat2& pixelSides, const glm::mat2& texelSides) {
    const glm::mat2 stretch = pixelSides * glm::inverse(texelSides);
    const glm::mat2 square = glm::transpose(stretch) * stretch;
    const float middle = (square[0][0] + square[1][1]) / 2;
    const float spread = std::hypot((square[0][0] - square[1][1]) / 2, square[0][1]);
    const float unturned = std::max(std::abs(stretch[0][0]), std::abs(stretch[1][1])) * 1e-4f;
    const bool isTurned = std::abs(stretch[0][1]) > unturned || std::abs(stretch[1][0]) > unturned;
    const float least = isTurned ? leastUnshrunkScale : leastUnturnedUnshrunkScale;
    return middle - spread >= least * least;
}

std::array<Vec2, 4> DrawListCornersOf(const Rect& rect) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {{{rect.x, rect.y}, {rect.x, top}, {right, top}, {right, rect.y}}};
}

std::array<DrawList::Vertex, 4> QuadOf(const Rect& rect, const Rect& part, const Color& color) {
    const std::array<Vec2, 4> places = DrawListCornersOf(rect);
    const std::array<Vec2, 4> uvs = DrawListCornersOf(part);
    std::array<DrawList::Vertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) quad[i] = {Vec3(places[i], 0), uvs[i], color};
    return quad;
}

// The four lines that cut a length into two borders and a middle; borders that do not fit shrink together.
std::array<float, 4> SliceLines(float start, float length, float before, float after) {
    const float squeeze = before + after > std::abs(length) ? std::abs(length) / (before + after) : 1;
    const float step = std::copysign(squeeze, length);
    return {start, start + before * step, start + length - after * step, start + length};
}

constexpr std::array<int, 54> SliceTriangles() {
    std::array<int, 54> triangles{};
    auto* next = triangles.begin();
    for (int cell = 0; cell < 9; ++cell) {
        for (const int step : {0, 4, 5, 0, 5, 1}) *next++ = cell / 3 * 4 + cell % 3 + step;
    }
    return triangles;
}

// A parallelogram of one colour whose corners are those of its picture, turned or flipped.
bool IsPlainParallelogram(std::span<const DrawList::Vertex, 4> quad) {
    const DrawList::Vertex& first = quad[0];
    const glm::mat2 uvSides(quad[1].uv - first.uv, quad[2].uv - first.uv);
    if (glm::determinant(uvSides) == 0) return false;
    const auto isPlainCorner = [&](const DrawList::Vertex& corner) {
        return corner.color == first.color && corner.uv == glm::round(corner.uv) &&
               corner.uv == glm::clamp(corner.uv, 0.0f, 1.0f);
    };
    const Vec3 fourth = quad[1].position + quad[3].position - first.position;
    const float tolerance = glm::length(quad[1].position - first.position) / 1000;
    return std::ranges::all_of(quad, isPlainCorner) && glm::distance(fourth, quad[2].position) <= tolerance &&
           quad[1].uv + quad[3].uv - first.uv == quad[2].uv;
}

// Cuts such a parallelogram down to a part of its picture.
void Trim(std::span<DrawList::Vertex, 4> quad, const Rect& part) {
    const DrawList::Vertex first = quad[0];
    const glm::mat2 uvSides(quad[1].uv - first.uv, quad[2].uv - first.uv);
    const glm::mat2x3 sides(quad[1].position - first.position, quad[2].position - first.position);
    const glm::mat2x3 uvToPlace = sides * glm::inverse(uvSides);
    const auto placeOf = [&](Vec2 uv) { return first.position + uvToPlace * (uv - first.uv); };
    for (DrawList::Vertex& corner : quad) {
        corner.uv = part.Min() + corner.uv * part.Size();
        corner.position = placeOf(corner.uv);
    }
}

// Where the clear corners of a parallelogram's picture are cut off (`Region::reach`), a diamond that still has two
// triangles, or an octagon. A software driver shades a block of four pixels by four for each triangle that covers
// any of it, so each edge between two triangles costs a row of blocks, about four pixels for each pixel along it:
// an octagon's four more edges run about twice its width and height, and it is cut only where it spares twice that.
constexpr float pixelsForEachOfAnEdge = 4;
constexpr float sparedForEachCost = 2;
bool IsWorthCutting(Vec2 sides, float reach) {
    if (reach <= 1) return true;
    const float spared = sides.x * sides.y * (2 - reach) * (2 - reach) / 2;
    return spared > sparedForEachCost * pixelsForEachOfAnEdge * 2 * (sides.x + sides.y);
}
constexpr std::array<int, 6> diamondTriangles{0, 1, 2, 0, 2, 3};
constexpr std::array<int, 18> octagonTriangles{0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 0, 0, 2, 4, 0, 4, 6};

// From the first corner, along the sides to the last corner and to the second, with the picture read alike.
size_t CutCorners(std::span<const DrawList::Vertex, 4> quad, float reach, std::span<DrawList::Vertex, 8> cut) {
    const auto at = [&](float along, float up) {
        const DrawList::Vertex& first = quad[0];
        return DrawList::Vertex{
            first.position + (quad[3].position - first.position) * along + (quad[1].position - first.position) * up,
            first.uv + (quad[3].uv - first.uv) * along + (quad[1].uv - first.uv) * up, first.color};
    };
    const float near = 0.5f - reach / 2;
    const float far = 0.5f + reach / 2;
    if (reach <= 1) {
        cut[0] = at(0.5f, near);
        cut[1] = at(far, 0.5f);
        cut[2] = at(0.5f, far);
        cut[3] = at(near, 0.5f);
        return 4;
    }
    // Each side keeps the stretch about its middle that the cut leaves.
    const float low = 1 - reach / 2;
    const float high = reach / 2;
    const std::array<Vec2, 8> places{
        {{low, 0}, {high, 0}, {1, low}, {1, high}, {high, 1}, {low, 1}, {0, high}, {0, low}}};
    for (size_t i = 0; i < places.size(); ++i) cut[i] = at(places[i].x, places[i].y);
    return 8;
}

// A corner of a shape being cut, where it lies on the screen.
struct DrawListCutCorner {
    Vec2 pixel;
    DrawList::Vertex vertex;
};

DrawListCutCorner DrawListBetween(const DrawListCutCorner& from, const DrawListCutCorner& to, float share) {
    const auto mix = [share](const auto& a, const auto& b) { return a + (b - a) * share; };
    return {mix(from.pixel, to.pixel),
            {mix(from.vertex.position, to.vertex.position), mix(from.vertex.uv, to.vertex.uv),
             Color{mix(from.vertex.color.r, to.vertex.color.r), mix(from.vertex.color.g, to.vertex.color.g),
                   mix(from.vertex.color.b, to.vertex.color.b), mix(from.vertex.color.a, to.vertex.color.a)}}};
}

// How far a point lies to the left of the line from one corner to the next, in a convex shape that goes round
// anticlockwise: inside it for all of its sides.
float DrawListLeftness(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return along.x * (point.y - from.y) - along.y * (point.x - from.x);
}

// What of a convex shape lies on one side of a line: to its left, or else to its right.
std::vector<DrawListCutCorner> DrawListKeepSide(const std::vector<DrawListCutCorner>& shape, Vec2 from, Vec2 to,
                                                bool keepsLeft) {
    std::vector<DrawListCutCorner> kept;
    for (size_t i = 0; i < shape.size(); ++i) {
        const DrawListCutCorner& corner = shape[i];
        const DrawListCutCorner& next = shape[(i + 1) % shape.size()];
        const float here = DrawListLeftness(corner.pixel, from, to) * (keepsLeft ? 1.0f : -1.0f);
        const float there = DrawListLeftness(next.pixel, from, to) * (keepsLeft ? 1.0f : -1.0f);
        if (here >= 0) kept.push_back(corner);
        if ((here >= 0) != (there >= 0)) kept.push_back(DrawListBetween(corner, next, here / (here - there)));
    }
    return kept.size() >= 3 ? kept : std::vector<DrawListCutCorner>{};
}

float DrawListSignedAreaOf(std::span<const Vec2> corners) {
    float twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// The cutout that draws an occluder keeps only texels of half their alpha or more, and a blend of those is as much.
bool DrawListHidesAllItCovers(const Texture& texture) {
    static std::unordered_map<uint64_t, std::pair<uint32_t, bool>> known;
    if (texture.IsTarget()) return false;
    const auto found = known.find(texture.Id());
    if (found != known.end() && found->second.first == texture.Version()) return found->second.second;
    const Bitmap pixels = texture.Pixels();
    bool hides = pixels.Width() > 0 && pixels.Height() > 0;
    for (int y = 0; hides && y < pixels.Height(); ++y) {
        hides =
            std::ranges::all_of(std::span(pixels.Row(y), pixels.Width()), [](const Pixel& p) { return p.a >= 128; });
    }
    known[texture.Id()] = {texture.Version(), hides};
    return hides;
}

}  // namespace

/// Light that is read through its picture's levels, to be added after the rest of it.
struct DrawList::HeldLight {
    Gl::Batch batch;
    Gl::Reading reading;
    std::vector<Gl::FlatVertex> vertices;
    std::vector<int> indices;
};

DrawList::DrawList(Gl::Device& device, const View& view)
    : device(device), view(view), material(&Material::Plain()), clips{view.pixels} {}

DrawList::~DrawList() = default;

void DrawList::SetAddsInAnyOrder(bool value) {
    if (!value) AddHeldLight();
    addsInAnyOrder = value && addsLightInAnyOrder;
}

void DrawList::AddHeldLight() {
    for (const HeldLight& held : heldLight) {
        std::ranges::copy(held.vertices,
                          device.Append(held.batch, held.vertices.size(), held.indices, held.reading).begin());
    }
    heldLight.clear();
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    transform = localToWorld;
    pixelsPerUnit = 0;
}

void DrawList::SetMaterial(const Material* value) {
    // Queued triangles read their shader's values from the material only when they are drawn.
    if (!material->GetShader().passes.empty()) device.Flush();
    material = value != nullptr ? value : &Material::Plain();
    tint = material->Tint();
    glow = material->Glow();
    uvTransform = Vec4(material->GetTextureScale(), material->GetTextureOffset());
}

// Where the corners lie equally far along the view, the triangle is mapped onto the screen without perspective.
bool DrawList::IsFlat(const Placed& first, const Placed& second, const Placed& third) {
    const float leeway = std::abs(first.distance) * 1e-5f;
    return std::abs(second.distance - first.distance) <= leeway && std::abs(third.distance - first.distance) <= leeway;
}

DrawList::Placed DrawList::PlacedOf(Vec3 local) const {
    const Vec4 clip = view.viewProjection * (transform * Vec4(local, 1));
    const Vec2 share = Vec2(clip) / std::max(clip.w, 1e-4f) * 0.5f + 0.5f;
    return {Vec2(view.pixels.x, view.pixels.y) + share * Vec2(view.pixels.z, view.pixels.w), clip.w};
}

std::span<const DrawList::Placed> DrawList::Place(std::span<const Vertex> vertices) {
    placed.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) placed[i] = PlacedOf(vertices[i].position);
    return placed;
}

// Along two edges from a corner, the larger; where neither runs across the texture, as many as it holds.
float DrawList::ShownScale(const Texture& texture, const Vertex& corner, const Vertex& along,
                           const Vertex& across) const {
    const Vec2 texels(texture.Width(), texture.Height());
    const Vec2 start = ToPixels(Vec2(corner.position));
    std::optional<float> scale;
    for (const Vertex* end : {&along, &across}) {
        const float length = glm::length((end->uv - corner.uv) * texels);
        if (length > 0)
            scale = std::max(scale.value_or(0), glm::distance(start, ToPixels(Vec2(end->position))) / length);
    }
    return scale.value_or(1);
}

Gl::Reading DrawList::ReadingOf(const Gl::Region& region, std::span<const Vertex> vertices,
                                std::span<const Placed> places, std::span<const int> indices, bool isGlyph) {
    Gl::Reading reading{.ownLevel = true, .isGlyph = isGlyph};
    std::array<Vec2, 3> pixels;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (size_t corner = 0; corner < pixels.size(); ++corner) pixels[corner] = places[indices[i + corner]].pixel;
        const glm::mat2 sides(pixels[1] - pixels[0], pixels[2] - pixels[0]);
        reading.pixels += std::abs(glm::determinant(sides)) / 2;
        if (region.texels == Vec2(0) || !reading.ownLevel || glm::determinant(sides) == 0) continue;

        const Vertex& first = vertices[indices[i]];
        const Vertex& second = vertices[indices[i + 1]];
        const Vertex& third = vertices[indices[i + 2]];
        const glm::mat2 texels((second.uv - first.uv) * region.texels, (third.uv - first.uv) * region.texels);
        if (std::abs(glm::determinant(texels)) < 1e-6f) {
            // One colour is the same at any size; a line of them is not.
            reading.ownLevel = first.uv == second.uv && first.uv == third.uv;
            continue;
        }
        if (IsFlat(places[indices[i]], places[indices[i + 1]], places[indices[i + 2]])) {
            reading.ownLevel =
                DrawListShrinkingOf(sides, texels) <= (isGlyph ? mostUnshrunkGlyph : mostUnshrunkPicture);
        } else {
            reading.ownLevel = !isGlyph && DrawListIsUnshrunkInPerspective(sides, texels);
        }
    }
    return reading;
}

int DrawList::HalvingsOf(const Gl::Region& region, std::span<const Vertex> vertices, std::span<const Placed> places,
                         std::span<const int> indices) {
    if (region.texels == Vec2(0)) return 0;
    std::optional<int> halvings;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& first = vertices[indices[i]];
        const Vertex& second = vertices[indices[i + 1]];
        const Vertex& third = vertices[indices[i + 2]];
        const Placed& firstPlace = places[indices[i]];
        const Placed& secondPlace = places[indices[i + 1]];
        const Placed& thirdPlace = places[indices[i + 2]];
        const glm::mat2 sides(secondPlace.pixel - firstPlace.pixel, thirdPlace.pixel - firstPlace.pixel);
        if (glm::determinant(sides) == 0) continue;
        const glm::mat2 texels((second.uv - first.uv) * region.texels, (third.uv - first.uv) * region.texels);
        if (std::abs(glm::determinant(texels)) < 1e-6f || !IsFlat(firstPlace, secondPlace, thirdPlace)) return 0;
        const float shrinking = DrawListShrinkingOf(sides, texels);
        int level = 0;
        while (level + 1 < Gl::Image::mipLevels && shrinking >= static_cast<float>(2 << level)) ++level;
        const float lowest = static_cast<float>(1 << level) * levelLeeway;
        const float highest = static_cast<float>(2 << level) / levelLeeway;
        if (level == 0 || shrinking < lowest || shrinking > highest || halvings.value_or(level) != level) return 0;
        halvings = level;
    }
    return halvings.value_or(0);
}

void DrawList::PushClip(const Rect& rect) {
    const glm::ivec4 outer = clips.back();
    const Vec2 outerLow(outer.x, outer.y);
    const Vec2 outerHigh(outer.x + outer.z, outer.y + outer.w);
    Vec2 low = outerHigh;
    Vec2 high = outerLow;
    for (const Vec2& corner : DrawListCornersOf(rect)) {
        const Vec2 pixel = glm::clamp(glm::round(ToPixels(corner)), outerLow, outerHigh);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    clips.emplace_back(low, glm::max(high - low, 0.0f));
}

void DrawList::PopClip() {
    if (clips.size() > 1) clips.pop_back();
}

void DrawList::Reset() {
    SetAddsInAnyOrder(false);
    SetMaterial(nullptr);
    greyness = 0;
    readsShrunkCopies = false;
    clips.resize(1);
}

const Texture& DrawList::TextureOf(const Sprite* sprite) const {
    if (sprite != nullptr) return *sprite->GetTexture();
    const AssetRef<Sprite>& picture = material->GetTexture();
    return picture ? *picture->GetTexture() : Texture::White();
}

void DrawList::BeginPiece(const void* key) {
    if (pieces == nullptr) return;
    if (pieces->onBegin) pieces->onBegin(key);
    addsPiece = std::ranges::binary_search(pieces->apart, key) == pieces->addsOnlyApart;
}

void DrawList::AddSprite(const Sprite* sprite, const Rect& rect, const Color& color, const Rect& part) {
    if (color.a * tint.a > 0) AddQuad(sprite, QuadOf(rect, part, color));
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale) {
    static constexpr std::array<int, 54> cornerOrder = SliceTriangles();
    if (color.a * tint.a <= 0) return;
    const Sprite::Border& border = sprite.GetBorder();
    const auto xs = SliceLines(rect.x, rect.width, border.left * borderScale, border.right * borderScale);
    const auto ys = SliceLines(rect.y, rect.height, border.bottom * borderScale, border.top * borderScale);
    const auto us = SliceLines(0, 1, border.left / sprite.Size().x, border.right / sprite.Size().x);
    const auto vs = SliceLines(0, 1, border.bottom / sprite.Size().y, border.top / sprite.Size().y);
    std::array<Vertex, 16> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {Vec3(xs[i % 4], ys[i / 4], 0), Vec2(us[i % 4], vs[i / 4]), color};
    }
    // The corner is not stretched, so it tells how finely the picture shows.
    const Texture& texture = *sprite.GetTexture();
    Add(texture, vertices, cornerOrder, {}, ShownScale(texture, vertices[0], vertices[1], vertices[4]));
}

void DrawList::AddTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices) {
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, isVertex)) {
        throw std::out_of_range("a triangle lacks a vertex");
    }
    Add(TextureOf(sprite), vertices, indices);
}

void DrawList::AddQuad(const Sprite* sprite, std::span<const Vertex, 4> corners) {
    const Texture& texture = TextureOf(sprite);
    Add(texture, corners, quadTriangles, {}, ShownScale(texture, corners[0], corners[1], corners[3]));
}

void DrawList::AddGlyph(const Texture& field, const Rect& rect, const Color& color, const GlyphEdge& edge) {
    if (pixelsPerUnit == 0) pixelsPerUnit = std::max(glm::distance(ToPixels({0, 0}), ToPixels({0, 1})), 1e-4f);
    std::array<Vertex, 4> quad = QuadOf(rect, {0, 0, 1, 1}, color);
    quad[1].position.x += edge.slant;
    quad[2].position.x += edge.slant;

    // The ramp must end before the field does, or the glyph's whole rectangle would show.
    const float span = 2 * edge.spread;
    const float ramp = std::min(std::max(edge.softness, 1 / pixelsPerUnit) / span, 0.9f);
    const float cut = std::max(0.5f - edge.grow / span, ramp / 2 + 0.04f);
    Add(field, quad, quadTriangles, {cut, 1 / ramp});
}

void DrawList::AddMesh(const Mesh& mesh, size_t part, const Color& color) {
    if (color.a * tint.a <= 0 || !addsPiece) return;
    if (material->GetShader().lit) {
        device.DrawLit(mesh, part, *material, transform, color * tint);
        return;
    }
    const MeshData& data = mesh.Data();
    std::vector<Vertex> vertices(data.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {data.vertices[i], data.uvs[i], data.colors[i] * color};
    Add(TextureOf(nullptr), vertices, mesh.Part(part));
}

float DrawList::DepthOf(Vec3 local) const {
    const Vec4 clip = view.viewProjection * (transform * Vec4(local, 1));
    return clip.z / clip.w;
}

bool DrawList::NoteOccluder(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    const bool isInPerspective =
        view.viewProjection[0][3] != 0 || view.viewProjection[1][3] != 0 || view.viewProjection[2][3] != 0;
    const float depth = vertices.empty() ? 0 : DepthOf(vertices.front().position);
    const bool isLevel = std::ranges::all_of(
        vertices, [&](const Vertex& vertex) { return std::abs(DepthOf(vertex.position) - depth) <= 1e-6f; });
    const Shader& shader = material->GetShader();
    if (isInPerspective || !isLevel || shader.mask != MaskMode::Occlude || !shader.passes.empty() ||
        !DrawListHidesAllItCovers(texture)) {
        if (!hasStartedDepth) device.StartDepth();
        hasStartedDepth = true;
        return false;
    }
    // A quad whose corners go round it is one shape; anything else is a shape for each triangle.
    std::vector<std::vector<Vec2>> shapes;
    std::vector<Vec2> round;
    for (const Vertex& vertex : vertices) round.push_back(ToPixels(vertex.position));
    const auto turnsOneWay = [&] {
        std::array<float, 4> turns{};
        for (size_t i = 0; i < turns.size(); ++i) {
            turns[i] = DrawListLeftness(round[(i + 2) % 4], round[i], round[(i + 1) % 4]);
        }
        return std::ranges::all_of(turns, [](float turn) { return turn > 0; }) ||
               std::ranges::all_of(turns, [](float turn) { return turn < 0; });
    };
    if (vertices.size() == 4 && indices.size() == 6 && turnsOneWay()) {
        shapes.push_back(std::move(round));
    } else {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            shapes.push_back({ToPixels(vertices[indices[i]].position), ToPixels(vertices[indices[i + 1]].position),
                              ToPixels(vertices[indices[i + 2]].position)});
        }
    }
    const glm::ivec4 clip = clips.back();
    const std::array<Vec2, 4> clipCorners{
        {{clip.x, clip.y}, {clip.x + clip.z, clip.y}, {clip.x + clip.z, clip.y + clip.w}, {clip.x, clip.y + clip.w}}};
    for (std::vector<Vec2>& corners : shapes) {
        const float area = DrawListSignedAreaOf(corners);
        if (area == 0) continue;
        if (area < 0) std::ranges::reverse(corners);
        // Nothing shows outside the clip, so the occluder hides nothing there.
        std::vector<DrawListCutCorner> shape;
        for (const Vec2& corner : corners) shape.push_back({corner, {}});
        for (size_t side = 0; side < clipCorners.size() && !shape.empty(); ++side) {
            shape = DrawListKeepSide(shape, clipCorners[side], clipCorners[(side + 1) % clipCorners.size()], true);
        }
        if (shape.empty()) continue;
        Occluder& occluder = occluders.emplace_back(Occluder{{}, depth, shape.front().pixel, shape.front().pixel});
        for (const DrawListCutCorner& corner : shape) {
            occluder.corners.push_back(corner.pixel);
            occluder.low = glm::min(occluder.low, corner.pixel);
            occluder.high = glm::max(occluder.high, corner.pixel);
        }
    }
    return true;
}

// As a depth test would: a pixel that an occluder covers, of a triangle that lies behind it there. A triangle that
// lies partly in front of an occluder and partly behind it is left whole.
bool DrawList::CutOccluded(std::span<const Vertex> vertices, std::span<const int> indices,
                           std::vector<Vertex>& keptVertices, std::vector<int>& keptIndices) const {
    // Most of what is added lies apart from every occluder.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vertex& vertex : vertices) {
        const Vec2 pixel = ToPixels(vertex.position);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    const auto meets = [&](const Occluder& occluder) {
        return glm::all(glm::lessThan(low, occluder.high)) && glm::all(glm::lessThan(occluder.low, high));
    };
    if (std::ranges::none_of(occluders, meets)) return false;

    bool hasCut = false;
    std::vector<std::vector<DrawListCutCorner>> pieces;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::vector<DrawListCutCorner> triangle;
        float nearest = std::numeric_limits<float>::max();
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = vertices[indices[i + corner]];
            triangle.push_back({ToPixels(vertex.position), vertex});
            nearest = std::min(nearest, DepthOf(vertex.position));
        }
        if (DrawListSignedAreaOf(std::array{triangle[0].pixel, triangle[1].pixel, triangle[2].pixel}) < 0) {
            std::ranges::reverse(triangle);
        }
        pieces.assign(1, std::move(triangle));
        for (const Occluder& occluder : occluders) {
            if (nearest <= occluder.depth) continue;
            std::vector<std::vector<DrawListCutCorner>> left;
            for (const std::vector<DrawListCutCorner>& piece : pieces) {
                // Outside one side of the occluder, and inside those before it: the pieces do not overlap.
                std::vector<DrawListCutCorner> inside = piece;
                for (size_t side = 0; side < occluder.corners.size() && !inside.empty(); ++side) {
                    const Vec2 from = occluder.corners[side];
                    const Vec2 to = occluder.corners[(side + 1) % occluder.corners.size()];
                    std::vector<DrawListCutCorner> outside = DrawListKeepSide(inside, from, to, false);
                    if (!outside.empty()) left.push_back(std::move(outside));
                    inside = DrawListKeepSide(inside, from, to, true);
                }
                hasCut = hasCut || !inside.empty();
            }
            pieces = std::move(left);
        }
        for (const std::vector<DrawListCutCorner>& piece : pieces) {
            const int first = static_cast<int>(keptVertices.size());
            for (const DrawListCutCorner& corner : piece) keptVertices.push_back(corner.vertex);
            for (int corner = 2; corner < static_cast<int>(piece.size()); ++corner) {
                keptIndices.insert(keptIndices.end(), {first, first + corner - 1, first + corner});
            }
        }
    }
    return hasCut;
}

void DrawList::Add(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices, Vec2 edge,
                   float shownScale) {
    if (!addsPiece) return;
    using Sampling = Gl::Resources::Sampling;
    const Shader& shader = material->GetShader();
    if (cutsOutOccluded && shader.mask != MaskMode::None && NoteOccluder(texture, vertices, indices)) return;
    std::vector<Vertex> keptVertices;
    std::vector<int> keptIndices;
    if (liesUnderOccluders && !occluders.empty() && CutOccluded(vertices, indices, keptVertices, keptIndices)) {
        if (keptIndices.empty()) return;
        vertices = keptVertices;
        indices = keptIndices;
    }
    const auto liesWithin = [](const Vertex& vertex) { return vertex.uv == glm::clamp(vertex.uv, 0.0f, 1.0f); };
    Sampling sampling = shader.passes.empty() ? Sampling::Shared : Sampling::Whole;
    if (uvTransform != unmoved || !std::ranges::all_of(vertices, liesWithin)) sampling = Sampling::Repeating;
    // Only a picture that may be kept as an image of its own keeps no more of itself than shows.
    const Rect shown =
        sampling == Sampling::Shared && Gl::Resources::MayKeepPartOf(texture)
            ? DrawListShownPartOf(vertices, view.viewProjection * transform, Vec2(view.pixels.z, view.pixels.w))
            : Rect{0, 0, 1, 1};
    Gl::Region region = device.GetResources().RegionOf(texture, sampling, shownScale, shown);
    // Not for a view in perspective: a camera that sees solids draws them with samples, and a pixel that a small
    // triangle covers in part is shaded at its centre, beyond the picture's edge, where the copy's surroundings are
    // not the level's.
    const bool isInPerspective =
        view.viewProjection[0][3] != 0 || view.viewProjection[1][3] != 0 || view.viewProjection[2][3] != 0;
    if (readsShrunkCopies && Gl::Device::readsShrunkCopies && !isInPerspective && sampling == Sampling::Shared &&
        edge.y <= 0) {
        if (const int halvings = HalvingsOf(region, vertices, Place(vertices), indices); halvings > 0) {
            region = device.GetResources().ShrunkRegionOf(texture, shownScale, halvings, shown);
        }
    }

    Gl::Batch batch{.image = region.image, .blend = shader.blend, .mask = shader.mask, .clip = clips.back()};
    // Premultiplied colour with no alpha adds light, so sparks stay in the batch of the pictures around them.
    const bool addsLight = shader.blend == BlendMode::Additive && shader.passes.empty();
    if (addsLight) batch.blend = BlendMode::Alpha;
    if (!shader.passes.empty()) {
        batch.fragment = shader.passes.front().c_str();
        batch.properties = material;
        batch.imageSize = Vec2(texture.Width(), texture.Height());
    }

    // A transparent pixel costs a software driver as much as any other.
    std::array<Vertex, 4> quad;
    const bool mayTrim = sampling == Sampling::Shared && shader.blend != BlendMode::Opaque;
    const bool isPlain = mayTrim && vertices.size() == quad.size() && IsPlainParallelogram(vertices.first<4>());
    if (isPlain && region.painted.Size() != Vec2(1)) {
        std::ranges::copy(vertices, quad.begin());
        Trim(quad, region.painted);
        vertices = quad;
    }

    // Where each corner falls is worked out once for all that asks it.
    const std::span<const Placed> places = Place(vertices);
    Gl::Reading reading{.ownLevel = true, .isGlyph = edge.y > 0};
    if (shader.passes.empty()) {
        reading = ReadingOf(region, vertices, places, indices, reading.isGlyph);
        reading.ownLevel = reading.ownLevel && sampling == Sampling::Shared;
    }
    // Only where the picture's own level is read: a smaller one blurs what is painted into the corners.
    std::array<Vertex, 8> cut;
    const auto sidesInPixels = [&] {
        const Vec2 corner = places[0].pixel;
        return Vec2(glm::distance(corner, places[3].pixel), glm::distance(corner, places[1].pixel));
    };
    if (isPlain && reading.ownLevel && !reading.isGlyph && shader.passes.empty() && region.reach < 2 &&
        cutsClearCorners && IsWorthCutting(sidesInPixels(), region.reach)) {
        const size_t corners = CutCorners(std::span<const Vertex, 4>(vertices.first<4>()), region.reach, cut);
        vertices = std::span<const Vertex>(cut).first(corners);
        indices = corners == 4 ? std::span<const int>(diamondTriangles) : std::span<const int>(octagonTriangles);
        reading.pixels = ReadingOf(region, vertices, Place(vertices), indices, false).pixels;
    }

    // Premultiplied light with no alpha is added to what lies below, and sums are the same in any order.
    const bool isHeld = addsInAnyOrder && addsLight && !reading.ownLevel;
    if (!isHeld && !addsLight) AddHeldLight();
    const Pixel glowAndGrey = Pixel::From({glow.r, glow.g, glow.b, greyness});
    Gl::FlatVertex* next = nullptr;
    if (isHeld) {
        HeldLight& held = heldLight.emplace_back(
            HeldLight{batch, reading, std::vector<Gl::FlatVertex>(vertices.size()), {indices.begin(), indices.end()}});
        next = held.vertices.data();
    } else {
        next = device.Append(batch, vertices.size(), indices, reading).data();
    }
    for (const Vertex& vertex : vertices) {
        const Color color = vertex.color * tint;
        const float alpha = Clamp(color.a, 0.0f, 1.0f);
        const Vec2 uv = vertex.uv * Vec2(uvTransform.x, uvTransform.y) + Vec2(uvTransform.z, uvTransform.w);
        *next++ = {.position = Vec3(transform * Vec4(vertex.position, 1)),
                   .uv = region.Map(uv),
                   .color = Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, addsLight ? 0 : alpha}),
                   .glow = glowAndGrey,
                   .edge = edge};
    }
}

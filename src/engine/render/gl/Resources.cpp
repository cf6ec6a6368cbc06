#include "engine/render/gl/Resources.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "engine/base/Heap.h"
#include "engine/base/Screen.h"
#include "engine/render/gl/Damage.h"
#include "engine/render/gl/ShaderSources.h"

namespace Gl {
namespace {

constexpr int framesUntilDropped = 900;
// A page of the atlas beyond the first is held whole while any of its pictures is, and those that a scene's opening or
// a popup brought would otherwise lie there idle until the next scene. Effects come back within a few seconds, and
// are not worth unpacking again each time.
constexpr int framesUntilPageDropped = 150;
// A picture the size of a screen, such as the loading screen's sky, would otherwise be held all through the scene that
// it uncovered, whose first frames make the surfaces that smooth and keep its picture. So it is let go in the first
// frame that does not draw it, and unpacked again if it comes back.
constexpr size_t largeImageBytes = size_t{1} << 20;
// So is one of half as much, as a level's opening banner, which would otherwise lie idle for most of the level.
constexpr size_t imageBytesLetGoUndrawn = size_t{1} << 19;
// A target's depth buffer is as large as its picture, and a camera that has stopped drawing with one, as a board's
// that has faded out at a level's end, would leave it under the loading screen that comes next. A second's grace
// spares making it again for a camera that skips a few frames.
constexpr int framesUntilDepthDropped = 30;
/// Freed heap that is worth handing back to the system at the end of a frame.
constexpr size_t bytesWorthGivingBack = size_t{1} << 20;

// The flat programs that every screen draws with: pictures, glyphs, layers and masks; with the passes of the shaders
// made ahead (the scene fades), all that the first frames make. A room's own, the lit ones and the seams', are made
// behind the loading screen that leads to a room, and glowing or greyed pictures and the content's other shaders when
// first drawn: a program holds about a megabyte of the driver's, and most screens never draw with these.
constexpr std::array<std::string_view, 5> builtInFragments{ShaderSources::unshrunkPictureFragment,
                                                           ShaderSources::pictureFragment, ShaderSources::unlitFragment,
                                                           ShaderSources::layerFragment, ShaderSources::cutOutFragment};

/// In the order in which they are made.
const std::vector<std::string_view>& ProgramsMadeAhead() {
    static const std::vector<std::string_view> programs = [] {
        std::vector<std::string_view> all(builtInFragments.begin(), builtInFragments.end());
        std::ranges::copy(Shader::PassesMadeAhead(), std::back_inserter(all));
        return all;
    }();
    return programs;
}

struct LitVertex {
    Vec3 position;
    Vec4 normalAndGlow;
    Vec2 uv;
    Pixel color;
};

std::unique_ptr<Geometry> Upload(const MeshData& mesh) {
    std::vector<LitVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        vertices.push_back(
            {mesh.vertices[i], Vec4(mesh.normals[i], mesh.glows[i]), mesh.uvs[i], Pixel::From(mesh.colors[i])});
    }
    const std::initializer_list<Geometry::Attribute> attributes = {{GL_FLOAT, 3, offsetof(LitVertex, position)},
                                                                   {GL_FLOAT, 4, offsetof(LitVertex, normalAndGlow)},
                                                                   {GL_FLOAT, 2, offsetof(LitVertex, uv)},
                                                                   {GL_UNSIGNED_BYTE, 4, offsetof(LitVertex, color)}};
    auto geometry = std::make_unique<Geometry>(sizeof(LitVertex), attributes);
    geometry->Write(std::as_bytes(std::span(vertices)), mesh.triangles, GL_STATIC_DRAW);
    return geometry;
}

// With a margin for the blur of the smaller levels.
/// The part of a picture that is not clear, with a margin for the smaller levels, gathered a run of rows at a time.
class PaintedRows {
public:
    explicit PaintedRows(glm::ivec2 size) : size(size), low(size) {}

    void Add(const Bitmap& rows, int firstRow) {
        for (int y = 0; y < rows.Height(); ++y) {
            const Pixel* row = rows.Row(y);
            int first = 0;
            int end = rows.Width();
            while (first < end && row[first].a == 0) ++first;
            while (first < end && row[end - 1].a == 0) --end;
            if (first == end) continue;
            low = glm::min(low, Vec2(first, firstRow + y));
            high = glm::max(high, Vec2(end, firstRow + y + 1));
        }
    }

    Rect Part() const {
        constexpr float margin = 1 << (Image::mipLevels - 1);
        return Rect::FromCorners(glm::max((low - margin) / size, 0.0f), glm::min((high + margin) / size, 1.0f));
    }

private:
    Vec2 size;
    Vec2 low;
    Vec2 high{0};
};

Rect PaintedPartOf(const Bitmap& picture) {
    PaintedRows painted({picture.Width(), picture.Height()});
    painted.Add(picture, 0);
    return painted.Part();
}

// A texel blends into what is read within one texel of its centre, so that reach counts from that square's far corner,
// and half a texel beyond, for the rounding of where the cut's corners fall.
float ReachOf(const Bitmap& picture, Rect painted) {
    constexpr float blending = 1.5f;
    const Vec2 size(picture.Width(), picture.Height());
    const Vec2 centre = painted.Center() * size;
    const Vec2 half = painted.Size() * size / 2.0f;
    if (half.x <= 0 || half.y <= 0) return 2;
    float reach = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        const Pixel* row = picture.Row(y);
        const float across = (std::abs(static_cast<float>(y) + 0.5f - centre.y) + blending) / half.y;
        for (int x = 0; x < picture.Width(); ++x) {
            if (row[x].a == 0) continue;
            reach = std::max(reach, (std::abs(static_cast<float>(x) + 0.5f - centre.x) + blending) / half.x + across);
        }
    }
    return std::min(reach, 2.0f);
}

// A large picture is written into its image a few rows at a time, as they are unpacked at the size it is kept, so
// that it is never held whole beside the image; of each run only what falls in the image's block. Gives the block's
// painted part.
Rect WriteInRuns(const Texture& texture, glm::ivec2 size, glm::ivec4 part, const Image& image) {
    constexpr int runRows = 32;
    PaintedRows painted({part.z, part.w});
    texture.PixelsInRuns(size.x, size.y, runRows, [&](int firstRow, Bitmap& rows) {
        const int low = std::max(firstRow, part.y);
        const int high = std::min(firstRow + rows.Height(), part.y + part.w);
        if (low >= high) return;
        Bitmap block = part.x == 0 && part.z == rows.Width() && low == firstRow && high == firstRow + rows.Height()
                           ? std::move(rows)
                           : rows.Block(part.x, low - firstRow, part.z, high - low);
        painted.Add(block, low - part.y);
        image.Write(0, low - part.y, std::move(block));
    });
    return painted.Part();
}

size_t ResourcesBytesOf(const Texture& texture) { return sizeof(Pixel) * texture.Width() * texture.Height(); }

// Pictures are made finer than the design, to be sharp on larger screens; on a smaller one the excess never shows.
// One drawn larger than its design allows for, by more than a little stretching hides, is kept whole.
constexpr float mostStretch = 1.25f;

// The share of its size at which a picture is kept.
float KeptScaleOf(const Texture& texture, float shownScale) {
    if (texture.Fineness() <= 0) return 1;
    const float screenFineness = std::max(static_cast<float>(Screen::Width()) / Screen::designWidth,
                                          static_cast<float>(Screen::Height()) / Screen::designHeight);
    const float enough = screenFineness / texture.Fineness();
    return enough < 1 && shownScale <= enough * mostStretch ? enough : 1;
}

glm::ivec2 KeptSizeAt(const Texture& texture, float scale) {
    if (scale >= 1) return {texture.Width(), texture.Height()};
    return glm::max(glm::ivec2(glm::round(Vec2(texture.Width(), texture.Height()) * scale)), 1);
}

Bitmap KeptPixels(const Texture& texture, float scale) {
    if (scale >= 1) return texture.Pixels();
    const glm::ivec2 size = KeptSizeAt(texture, scale);
    return texture.ShrunkPixels(size.x, size.y);
}

// Of a picture's kept pixels, the block that holds what can show of it, with the texel beyond each edge that a pixel
// there is blended with, so that the block gives the same pixels as the whole; and so many texels more each way.
glm::ivec4 PartShown(Rect shown, glm::ivec2 size, glm::ivec2 margin = glm::ivec2(0)) {
    const Vec2 texels(size);
    const glm::ivec2 low =
        glm::clamp(glm::ivec2(glm::floor(shown.Min() * texels - 0.5f)) - margin, glm::ivec2(0), size);
    const glm::ivec2 high =
        glm::clamp(glm::ivec2(glm::floor(shown.Max() * texels - 0.5f)) + 2 + margin, glm::ivec2(0), size);
    return {low, high - low};
}

// The block of its kept pixels in which a picture is first kept: what shows of it, and a margin for a view that
// shakes. The whole where a block would spare little of it.
glm::ivec4 PartKept(Rect shown, glm::ivec2 size) {
    constexpr float shakingShare = 0.03f;
    constexpr float leastSpared = 0.1f;
    const Vec2 texels(size);
    const glm::ivec4 part = PartShown(shown, size, glm::ivec2(glm::ceil(texels * shakingShare)));
    const bool isWorthIt = !IsEmpty(part) && static_cast<float>(part.z) * static_cast<float>(part.w) <
                                                 (1 - leastSpared) * texels.x * texels.y;
    return isWorthIt ? part : glm::ivec4(0, 0, size);
}

// Colours that premultiply to the given ones exactly: from one colour value to the next, a channel's premultiplied
// value rises by one at most, so one of them gives it.
Bitmap UnpremultipliedOf(Bitmap pixels) {
    for (int y = 0; y < pixels.Height(); ++y) {
        for (Pixel& pixel : std::span(pixels.Row(y), pixels.Width())) {
            if (pixel.a == 255) continue;
            const int alpha = pixel.a;
            const auto premultiplied = [&](int channel) { return (channel * alpha + 127) / 255; };
            const auto straight = [&](uint8_t channel) {
                if (alpha == 0) return uint8_t{0};
                int value = std::min(255, (channel * 255 + alpha / 2) / alpha);
                while (value > 0 && premultiplied(value) > channel) --value;
                while (value < 255 && premultiplied(value) < channel) ++value;
                return static_cast<uint8_t>(value);
            };
            pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
        }
    }
    return pixels;
}

}  // namespace

glm::ivec2 Resources::UsualKeptSize(const Texture& texture) { return KeptSizeAt(texture, KeptScaleOf(texture, 0)); }

bool Resources::MayKeepPartOf(const Texture& texture) {
    return !texture.IsTarget() && (!texture.IsFixed() || !Atlas::Takes(texture.Width(), texture.Height()));
}

bool Resources::Holds(const Texture& texture) const {
    return atlasRegions.contains(texture.Id()) || images.contains({texture.Id(), false}) ||
           images.contains({texture.Id(), true});
}

Region Resources::RegionOf(const Texture& texture, Sampling sampling, float shownScale, Rect shown) {
    if (texture.IsTarget()) return {SurfaceOf(texture).ImageId()};
    if (sampling != Sampling::Shared) return ImageOf(texture, sampling == Sampling::Repeating);
    const float scale = KeptScaleOf(texture, shownScale);
    if (!texture.IsFixed() || !Atlas::Takes(texture.Width(), texture.Height())) {
        return ImageOf(texture, false, scale, shown);
    }
    const auto found = atlasRegions.find(texture.Id());
    if (found != atlasRegions.end() && found->second.scale >= scale) {
        found->second.lastFrame = frame;
        return found->second.region;
    }
    // One that grew past what the pages have room for is kept by itself where it is drawn larger; where its place in
    // the atlas is enough, it is still read there, so that its pictures drawn smaller look as they did, in the frame
    // in which it grows as in the next.
    if (keptApart.contains(texture.Id())) return ImageOf(texture, false, scale, shown);
    // One kept smaller and now drawn larger is added again whole; its old place stays taken until the next scene.
    const Bitmap pixels = KeptPixels(texture, scale);
    std::optional<Region> placed = atlas.AddToAPage(pixels);
    // A large picture that the pages have no room for would take most of a new page to itself; a software driver
    // holds the whole page, however little of it is used. The first page is always made.
    if (!placed && atlas.PageCount() > 0 && Atlas::FillsMuchOfAPage(pixels.Width(), pixels.Height())) {
        keptApart.insert(texture.Id());
        return ImageOf(texture, false, scale, shown);
    }
    Region region = placed ? *placed : atlas.Add(pixels);
    region.painted = PaintedPartOf(pixels);
    region.reach = ReachOf(pixels, region.painted);
    atlasRegions[texture.Id()] = {region, scale, frame};
    return region;
}

// The level's pixels go into the page as they are, its margin included, and the region marks the picture within
// them where the page's level has it, so that the copy gives the pixels that the level would.
Region Resources::ShrunkRegionOf(const Texture& texture, float shownScale, int halvings, Rect shown) {
    const Region whole = RegionOf(texture, Sampling::Shared, shownScale, shown);
    const auto placed = atlasRegions.find(texture.Id());
    if (halvings <= 0 || placed == atlasRegions.end() || whole.image != placed->second.region.image ||
        whole.texels == Vec2(0)) {
        return whole;
    }
    const auto found = shrunkRegions.find({texture.Id(), halvings});
    if (found != shrunkRegions.end() && found->second.scale == placed->second.scale) {
        found->second.lastFrame = frame;
        return found->second.region;
    }
    const Bitmap kept = KeptPixels(texture, placed->second.scale);
    const Bitmap level = Atlas::LevelOf(kept, halvings);
    Region region = atlas.Add(UnpremultipliedOf(level));
    const Vec2 texel = region.extent / Vec2(level.Width(), level.Height());
    region.origin += texel * Atlas::MarginAt(halvings);
    region.extent = texel * Vec2(kept.Width(), kept.Height()) / static_cast<float>(1 << halvings);
    region.painted = whole.painted;
    // The level's pixels lie within its margin; the painted part is the picture's, in the level's texels.
    const Vec2 margin(static_cast<float>(Atlas::MarginAt(halvings)));
    const Vec2 levelPicture = Vec2(kept.Width(), kept.Height()) / static_cast<float>(1 << halvings);
    const Vec2 levelSize(level.Width(), level.Height());
    region.reach = ReachOf(level, Rect::FromCorners((margin + whole.painted.Min() * levelPicture) / levelSize,
                                                    (margin + whole.painted.Max() * levelPicture) / levelSize));
    region.texels = Vec2(0);  // never read through the page's smaller levels
    shrunkRegions[{texture.Id(), halvings}] = {region, placed->second.scale, frame};
    return region;
}

Region Resources::ImageOf(const Texture& texture, bool repeats, float scale, Rect shown) {
    Entry<Image>& entry = images[{texture.Id(), repeats}];
    const bool isCurrent = entry.object && entry.version == texture.Version();
    if (isCurrent) scale = std::max(scale, entry.scale);
    // A picture that repeats shows every part of itself. One that shows more of itself than its image holds, as a
    // picture that zooms or slides in, is kept whole from then on, rather than unpacked again in every frame.
    const glm::ivec2 size = KeptSizeAt(texture, scale);
    const glm::ivec4 whole(0, 0, size);
    glm::ivec4 part = repeats ? whole : PartKept(shown, size);
    if (isCurrent && scale == entry.scale) {
        const bool isHeld = repeats || Around(PartShown(shown, size), entry.part) == entry.part;
        part = isHeld ? entry.part : whole;
    }
    if (!isCurrent || scale != entry.scale || part != entry.part) {
        // An image made for the first time is in no kept picture yet, which would all be drawn again for it.
        const bool isNew = !entry.object;
        // The heap holds what the scene has freed for its own use; before a large picture is unpacked, and its image
        // made, it gives that back, so that the two do not add up.
        const float keptTexels =
            static_cast<float>(texture.Width()) * static_cast<float>(texture.Height()) * scale * scale;
        const bool isLarge = sizeof(Pixel) * keptTexels >= largeImageBytes;
        if (isLarge) Heap::Trim();
        // Backdrops and painted textures are shown at about their own size, and do without smaller levels.
        const int levels = repeats ? Image::mipLevels : 1;
        // A large picture, as the loading screen's sky or its castle, goes into its image as it is unpacked.
        const bool inRuns = isLarge && levels == 1 && texture.GivesRuns();
        Bitmap pixels;
        if (!inRuns) {
            pixels = KeptPixels(texture, scale);
            if (part != whole) pixels = pixels.Block(part.x, part.y, part.z, part.w);
        }
        const glm::ivec2 made = inRuns ? glm::ivec2(part.z, part.w) : glm::ivec2(pixels.Width(), pixels.Height());
        if (!entry.object || scale != entry.scale || part != entry.part) {
            // Draws queued in this frame may still read the old image; one that this frame has not drawn with
            // goes at once, before the new one is made.
            if (entry.object && entry.lastFrame == frame) replaced.push_back(std::move(entry.object));
            entry.object.reset();
            entry.object = std::make_unique<Image>(made.x, made.y, levels, repeats);
        }
        Rect painted;
        if (inRuns) {
            try {
                painted = WriteInRuns(texture, size, part, *entry.object);
            } catch (...) {
                // Half written, it must not pass for the picture the next time it is drawn.
                images.erase({texture.Id(), repeats});
                throw;
            }
        } else {
            painted = PaintedPartOf(pixels);
            entry.object->Write(0, 0, std::move(pixels));
        }
        const Vec2 low(part.x, part.y);
        const Vec2 extent(part.z, part.w);
        entry.painted =
            Rect::FromCorners((low + painted.Min() * extent) / Vec2(size), (low + painted.Max() * extent) / Vec2(size));
        entry.texels = levels > 1 ? Vec2(made) : Vec2(0);
        entry.bytes = sizeof(Pixel) * made.x * made.y;
        if (!isNew) ++revision;
        entry.version = texture.Version();
        entry.scale = scale;
        entry.part = part;
    }
    entry.lastFrame = frame;
    // From the picture's coordinates to those of the block that the image holds.
    const Vec2 extent(entry.part.z, entry.part.w);
    return {.image = entry.object->Id(),
            .origin = -Vec2(entry.part.x, entry.part.y) / extent,
            .extent = Vec2(size) / extent,
            .painted = entry.painted,
            .texels = entry.texels};
}

Surface& Resources::SurfaceOf(const Texture& target) {
    if (!target.IsTarget()) throw std::invalid_argument("the texture is not a render target");
    Entry<Surface>& entry = targets[target.Id()];
    // Whatever is drawn into a target with depth is drawn in one pass.
    if (!entry.object) {
        entry.object =
            std::make_unique<Surface>(target.Width(), target.Height(), Surface::Kind::Plain, Surface::Depth::Shared);
    }
    entry.lastFrame = frame;
    entry.bytes = ResourcesBytesOf(target);
    return *entry.object;
}

// An eighth, for samples take four times the memory of the picture, and its depth as much again: as large as the
// piece of a view that is smoothed in a frame while it settles, so that each such piece still takes one pass.
Resources::SmoothingTile Resources::SmoothingTileFor(const Texture& target) {
    const std::pair size((target.Width() + 3) / 4, (target.Height() + 1) / 2);
    const auto made = [&](std::map<std::pair<int, int>, Entry<Surface>>& surfaces, Surface::Kind kind) -> Surface& {
        Entry<Surface>& entry = surfaces[size];
        if (!entry.object) entry.object = std::make_unique<Surface>(size.first, size.second, kind);
        entry.lastFrame = frame;
        return *entry.object;
    };
    return {made(multisampled, Surface::Kind::Multisampled), made(averaged, Surface::Kind::Plain)};
}

const Geometry& Resources::GeometryOf(const Mesh& mesh) {
    Entry<Geometry>& entry = meshes[mesh.Stamp()];
    if (!entry.object) {
        entry.object = Upload(mesh.DataToUpload());
        const std::int64_t heldBytes = mesh.RuntimeBytes();
        mesh.LetGoOfVertices();
        meshBytesLetGo += static_cast<size_t>(heldBytes - mesh.RuntimeBytes());
    }
    entry.lastFrame = frame;
    return *entry.object;
}

const Program& Resources::FlatProgram(std::string_view fragment) {
    std::string macros;
    for (const std::string& keyword : Shader::Keywords()) macros += "#define " + keyword + "\n";
    const std::pair key(fragment.data(), macros);
    if (const auto found = flatPrograms.find(key); found != flatPrograms.end()) return found->second;

    const std::string source = macros.append(ShaderSources::flatPrelude).append(fragment);
    madeProgram = true;
    return flatPrograms.try_emplace(key, ShaderSources::flatVertex, source).first->second;
}

const Program& Resources::LitProgram(bool textured) {
    static const std::string withTexture =
        std::string(ShaderSources::flatPrelude).append(ShaderSources::litTexturedFragment);
    const std::string_view fragment = textured ? withTexture : ShaderSources::litFragment;
    if (!litPrograms.contains(textured)) madeProgram = true;
    return litPrograms.try_emplace(textured, ShaderSources::litVertex, fragment).first->second;
}

// The compiler's own library, which a software driver builds for the first program it makes, is the most of what it
// holds for shaders. So the common programs are made in the first frames, and the library let go then. One made later,
// as a room's behind the loading screen, has it built again, and let go at the end of its frame.
bool Resources::MakeNextProgram() {
    const std::vector<std::string_view>& programs = ProgramsMadeAhead();
    if (nextProgram < programs.size()) FlatProgram(programs.at(nextProgram++));
    return nextProgram < programs.size();
}

int Resources::FramesUnused(const Texture& target) const {
    const auto found = targets.find(target.Id());
    return found == targets.end() ? std::numeric_limits<int>::max() : frame - found->second.lastFrame;
}

void Resources::Drop(const Texture& target) { targets.erase(target.Id()); }

bool Resources::IsTarget(GLuint image) const {
    return std::ranges::any_of(targets, [&](const auto& item) { return item.second.object->ImageId() == image; });
}

void Resources::LetGoOfUndrawnPages() {
    if (atlas.PageCount() < 2) return;
    std::map<GLuint, int> lastDrawn;
    const auto note = [&](const Placed& placed) {
        int& last = lastDrawn[placed.region.image];
        last = std::max(last, placed.lastFrame);
    };
    for (const auto& [id, placed] : atlasRegions) note(placed);
    for (const auto& [key, placed] : shrunkRegions) note(placed);
    const std::vector<GLuint> gone = atlas.LetGoOfPages([&](GLuint image) {
        const auto found = lastDrawn.find(image);
        return found != lastDrawn.end() && frame - found->second < framesUntilPageDropped;
    });
    if (gone.empty()) return;
    const auto isGone = [&](const auto& item) {
        return std::ranges::find(gone, item.second.region.image) != gone.end();
    };
    std::erase_if(atlasRegions, isGone);
    std::erase_if(shrunkRegions, isGone);
}

void Resources::StartAfresh() {
    ++revision;
    atlas.Clear();
    atlasRegions.clear();
    shrunkRegions.clear();
    keptApart.clear();
    for (auto& [id, target] : targets) target.object->DropDepth();
    startedAfresh = true;
}

void Resources::DropTargets() {
    targets.clear();
    multisampled.clear();
    averaged.clear();
}

bool Resources::EndFrame() {
    bool hasDroppedDepth = false;
    for (auto& [id, target] : targets) {
        if (target.object->TakeDepthUse()) {
            target.lastDepthFrame = frame;
        } else if (target.object->HasDepth() && frame - target.lastDepthFrame >= framesUntilDepthDropped) {
            target.object->DropDepth();
            hasDroppedDepth = true;
        }
    }
    const int oldestKept = startedAfresh ? frame : frame - framesUntilDropped;
    const auto isStale = [&](const auto& item) { return item.second.lastFrame < oldestKept; };
    std::erase_if(images, [&](const auto& item) {
        return isStale(item) || (item.second.bytes >= imageBytesLetGoUndrawn && item.second.lastFrame < frame);
    });
    std::erase_if(targets, isStale);
    std::erase_if(multisampled, isStale);
    std::erase_if(averaged, isStale);
    std::erase_if(meshes, isStale);
    LetGoOfUndrawnPages();
    replaced.clear();
    startedAfresh = false;
    // The compiler's library, and the vertices of a room's meshes once they are drawn, leave megabytes free among
    // the heap's blocks, which the C library would keep resident.
    bool leftHeapFree = meshBytesLetGo >= bytesWorthGivingBack;
    if (madeProgram && nextProgram == ProgramsMadeAhead().size()) {
        glReleaseShaderCompiler();
        leftHeapFree = true;
        madeProgram = false;
    }
    if (leftHeapFree) {
        Heap::Trim();
        meshBytesLetGo = 0;
    }
    ++frame;
    return hasDroppedDepth;
}

size_t Resources::TextureBytes() const {
    size_t bytes = atlas.Bytes();
    for (const auto& [key, entry] : images) bytes += entry.bytes;
    for (const auto& [key, entry] : targets) bytes += entry.bytes;
    return bytes;
}

}  // namespace Gl

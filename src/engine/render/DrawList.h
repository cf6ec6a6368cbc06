#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/Material.h"

class Mesh;
struct View;
namespace Gl {
class Device;
struct Reading;
struct Region;
}  // namespace Gl

/// Takes what a camera or the overlay shows, back to front, and batches it into few draw calls.
class DrawList {
public:
    struct Vertex {
        Vec3 position{};
        Vec2 uv{};  ///< Within the picture, from its lower left.
        Color color = Colors::white;
    };

    /// How a glyph's distance field becomes coverage, in the units of its rectangle.
    struct GlyphEdge {
        float spread = 1;    ///< How far the field reaches to either side of the glyph's edge.
        float grow = 0;      ///< Moves the edge outwards.
        float softness = 0;  ///< Blurs it over this width.
        float slant = 0;     ///< Shifts the top of the glyph to the right.
    };

    DrawList(Gl::Device& device, const View& view);
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    const View& GetView() const { return view; }

    /// From the space of what is added next to the world.
    void SetTransform(const Mat4& localToWorld);
    /// Null is the default: plain pictures, blended by alpha. The material must outlive the drawable's `Draw`.
    void SetMaterial(const Material* value);
    /// Drains the colour of what is added next, from 0 to 1.
    void SetGreyness(float amount) { greyness = amount; }
    /// Whether a picture added next that is shown small enough for the driver to read a smaller level of its image is
    /// read instead from a copy of that level, which looks the same and costs the driver about half as much a pixel.
    /// For what shrinks all the time, as sparks; a copy is kept until the next scene, beside the picture.
    void SetReadsShrunkCopies(bool value) { readsShrunkCopies = value; }
    /// Whether light added next may be added in another order among itself, which gives the same pixels, as a sum
    /// does. What of it is read from its picture's own level then goes first, so that what is not, as sparks
    /// shrinking past a change of level, does not have it all read the costlier way. Off, it is added as it stands.
    void SetAddsInAnyOrder(bool value);
    /// Off, light is always added in the order given: what adding it in another must look the same as.
    static inline bool addsLightInAnyOrder = true;
    /// Whether an occluder added next, with a picture that hides all it covers, is not drawn but cut, in a view
    /// without perspective, out of what is added after it behind it. Off, occluders are drawn into a depth buffer,
    /// which this starts when it meets one that it cannot cut, or a mask.
    void SetCutsOutOccluded(bool value) { cutsOutOccluded = value && cutsOccluded; }
    /// Whether what is added next lies under the occluders that have been cut, as it would be under a depth test.
    void SetLiesUnderOccluders(bool value) { liesUnderOccluders = value; }
    /// Whether it has had to start the depth buffer for a mask or an occluder that it could not cut.
    bool HasStartedDepth() const { return hasStartedDepth; }
    /// Off, occluders are always drawn into a depth buffer: what cutting them out must look the same as.
    static inline bool cutsOccluded = true;
    /// Off, a picture whose corners are clear is drawn whole all the same: what cutting them off must look the same as.
    static inline bool cutsClearCorners = true;
    /// Until the matching `PopClip`, nothing shows outside the rectangle, nor outside those pushed before.
    void PushClip(const Rect& rect);
    void PopClip();
    /// Back to the default material, full colour and no clipping.
    void Reset();

    /// How the list takes the pieces that a drawable tells apart, as a canvas its widgets (`BeginPiece`).
    struct Pieces {
        std::function<void(const void* key)> onBegin;  ///< Told of each before it is added.
        std::span<const void* const> apart;            ///< Sorted: these are left out,
        bool addsOnlyApart = false;                    ///< or else they alone are added.
    };
    /// Null adds everything; the pieces must outlive the list's use of them.
    void SetPieces(const Pieces* value) { pieces = value; }
    /// What is added next, until the next piece begins, is the piece with this key.
    void BeginPiece(const void* key);

    /// Wherever a sprite is taken, null stands for the material's picture or else for plain white.
    void AddSprite(const Sprite* sprite, const Rect& rect, const Color& color, const Rect& part = {0, 0, 1, 1});
    /// Stretches only the sprite's middle; its border is `borderScale` units wide for each design pixel.
    void AddSliced(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale = 1);
    /// Throws when an index names no vertex.
    void AddTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices);
    /// The corners go round the quad.
    void AddQuad(const Sprite* sprite, std::span<const Vertex, 4> corners);
    void AddGlyph(const Texture& field, const Rect& rect, const Color& color, const GlyphEdge& edge);
    void AddMesh(const Mesh& mesh, size_t part, const Color& color);

private:
    const Texture& TextureOf(const Sprite* sprite) const;
    /// `shownScale`: how many of the screen's pixels one of the texture's covers; by default as many as it holds.
    void Add(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices, Vec2 edge = {},
             float shownScale = 1);
    /// Where a corner falls: on the screen, and how far along the view.
    struct Placed {
        Vec2 pixel{};
        float distance = 0;
    };
    Placed PlacedOf(Vec3 local) const;
    /// Each of the corners, in a room that the next call uses again.
    std::span<const Placed> Place(std::span<const Vertex> vertices);
    Vec2 ToPixels(Vec2 local) const { return ToPixels(Vec3(local, 0)); }
    Vec2 ToPixels(Vec3 local) const { return PlacedOf(local).pixel; }
    static bool IsFlat(const Placed& first, const Placed& second, const Placed& third);
    /// Whether some triangle shows its part of the picture, or of a glyph's field, small enough for the image's
    /// smaller levels to be read, and how many pixels they cover.
    static Gl::Reading ReadingOf(const Gl::Region& region, std::span<const Vertex> vertices,
                                 std::span<const Placed> places, std::span<const int> indices, bool isGlyph);
    /// How many times the image's size is halved in the level that the driver reads for every triangle; 0 where
    /// that is its own level, or where the triangles differ, or lie too near a change of level to be sure of it.
    static int HalvingsOf(const Gl::Region& region, std::span<const Vertex> vertices, std::span<const Placed> places,
                          std::span<const int> indices);
    float ShownScale(const Texture& texture, const Vertex& corner, const Vertex& along, const Vertex& across) const;
    /// Adds the light held back from an order that it may leave.
    void AddHeldLight();
    /// Notes an occluder that hides all it covers, or starts the depth buffer for one that does not.
    bool NoteOccluder(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// What of the triangles the occluders leave uncut, as triangles of their own; false if they hide none of it.
    bool CutOccluded(std::span<const Vertex> vertices, std::span<const int> indices, std::vector<Vertex>& keptVertices,
                     std::vector<int>& keptIndices) const;
    float DepthOf(Vec3 local) const;

    Gl::Device& device;
    const View& view;
    Mat4 transform{1};
    const Material* material = nullptr;
    Color tint = Colors::white;
    Color glow = Colors::clear;
    Vec4 uvTransform{1, 1, 0, 0};
    float greyness = 0;
    bool readsShrunkCopies = false;
    bool addsInAnyOrder = false;
    struct HeldLight;
    std::vector<HeldLight> heldLight;
    float pixelsPerUnit = 0;  ///< Under `transform`; 0 until a glyph needs it.
    std::vector<glm::ivec4> clips;
    bool cutsOutOccluded = false;
    bool liesUnderOccluders = false;
    bool hasStartedDepth = false;
    /// On the screen, going round anticlockwise, and how deep it lies.
    struct Occluder {
        std::vector<Vec2> corners;
        float depth = 0;
        Vec2 low{0};  ///< Around the corners.
        Vec2 high{0};
    };
    std::vector<Occluder> occluders;
    std::vector<Placed> placed;
    const Pieces* pieces = nullptr;
    bool addsPiece = true;
};
